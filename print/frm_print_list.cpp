/*
 * Builds the print-list dialog in code, captions it, and turns its buttons into actions on the
 * shared print state. The constructor lays out one check box per report item and five buttons in
 * twips, connects each click to its handler, orders the tab stops, and then sets the texts. OK
 * copies every box's value into PrintState's item flags, prints, and closes only if PrintState
 * then reports success; Cancel closes as rejected. SetPrintOkCancel finds the buttons by object
 * name, so it depends on the names given in BuildControls.
 */
#include "print/frm_print_list.h"

#include <QPushButton>
#include <algorithm>
#include <utility>
#include <vector>

#include "core/print/print_texts.h"
#include "core/texts/message_tables.h"
#include "platform/check_box.h"
#include "platform/placement.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "print/printer_dialogs.h"
#include "print/qt_printer.h"

namespace k26 {
namespace {

// The object name also serves as the key by which SetPrintOkCancel finds the button.
QPushButton* AddButton(QWidget* form, const char* name, const TwipsPlace& place) {
    return NewControl<QPushButton>(form, QString::fromLatin1(name), place);
}

}  // namespace

FrmPrintList::FrmPrintList(QWidget* parent) : Dialog(parent) {
    // The controls must exist before Form_Load, which sets their texts through these pointers.
    BuildControls();
    Form_Load();
}

void FrmPrintList::BuildControls() {
    setObjectName(QStringLiteral("FrmPrintList"));
    // 6795 by 3705 twips come to 453 by 247 pixels at 96 DPI.
    SetClientSizeTwips(6795, 3705);
    for (const PrintItemRow& row : PrintItemRows()) {
        // Check1 is indexed by item number, not row order. Every slot has to be filled by some
        // row, because the loops over Check1 below use each slot directly.
        CheckBox*& box = Check1[static_cast<std::size_t>(row.Item)];
        box = NewControl<CheckBox>(this, QStringLiteral("Check1_%1").arg(row.Item), row.Place);
        // Hidden rows are still created, so their values are saved with the rest.
        if (!row.Shown) box->hide();
    }
    CommandSelAll = AddButton(this, "CommandSelAll", {4800, 960, 1575, 345});
    CommandClrAll = AddButton(this, "CommandClrAll", {4800, 1320, 1575, 345});
    CommandSet = AddButton(this, "CommandSet", {4800, 1680, 1575, 345});
    Command1 = AddButton(this, "Command1", {4080, 2640, 1095, 375});
    Command2 = AddButton(this, "Command2", {5400, 2640, 975, 375});
    DisableAutoDefault(this);
    connect(CommandSelAll, &QPushButton::clicked, this, [this] { CommandSelAll_Click(); });
    connect(CommandClrAll, &QPushButton::clicked, this, [this] { CommandClrAll_Click(); });
    connect(CommandSet, &QPushButton::clicked, this, [this] { CommandSet_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    SetTabOrder();
}

void FrmPrintList::SetTabOrder() {
    // Set, Cancel, OK, Clear All, Select All, then the items by their tab
    // positions (print_items.cpp).
    std::vector<std::pair<int, QWidget*>> order = {
        {0, CommandSet}, {1, Command2}, {2, Command1}, {3, CommandClrAll}, {4, CommandSelAll}};
    // Item tab positions are merged with the buttons' positions 0 to 4; std::sort does not keep
    // the order of entries with equal positions.
    for (const PrintItemRow& row : PrintItemRows())
        order.emplace_back(row.TabIndex, Check1[static_cast<std::size_t>(row.Item)]);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Chaining each consecutive pair makes the focus move through the sorted list in order.
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1].second, order[i].second);
}

void FrmPrintList::Form_Load() { ShowPrintListTexts(); }

void FrmPrintList::ShowPrintListTexts() {
    const PrintTextTable& t = PrintTexts();
    // The same caption in both languages.
    setWindowTitle(QStringLiteral("Print List"));
    CommandSelAll->setText(Qs(InUiLanguage(t.PrintTextSelectAll)));
    CommandClrAll->setText(Qs(InUiLanguage(t.PrintTextClearAll)));
    CommandSet->setText(Qs(InUiLanguage(t.PrintTextSet)));
    for (const PrintItemRow& row : PrintItemRows())
        Check1[static_cast<std::size_t>(row.Item)]->setText(Qs(PrintItemCaption(row)));
    // Runs after the buttons exist, because it finds OK and Cancel by object name.
    SetPrintOkCancel(this);
}

void FrmPrintList::showEvent(QShowEvent* event) {
    Dialog::showEvent(event);
    // After every show, focus starts on Set, the first stop in the tab order.
    CommandSet->setFocus();
}

void FrmPrintList::CommandSelAll_Click() {
    // The hidden boxes are ticked as well.
    for (CheckBox* box : Check1) box->SetValue(1);
}

void FrmPrintList::CommandClrAll_Click() {
    for (CheckBox* box : Check1) box->SetValue(0);
}

void FrmPrintList::CommandSet_Click() { PrinterDialogs().PageSetup(ProgramPrinter()); }

void FrmPrintList::SavePrintItems() {
    // Each box's value (0, 1, or 2 for greyed) is stored under its item index.
    for (int i = 0; i < kPrintItemCount; ++i)
        PrintState().PrintItemFlags[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(Check1[i]->Value());
}

void FrmPrintList::Command1_Click() {
    int ticked = 0;
    // Values are OR-ed together, so any non-zero box counts as ticked, a greyed one included.
    for (const CheckBox* box : Check1) ticked |= box->Value();
    if (ticked == 0) {
        MsgBoxUtf8(InUiLanguage(PrintTexts().PrintTextSelectItems), MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    // Saved first, so that the flags in PrintState match the boxes when the report prints.
    SavePrintItems();
    PrintReport();
    // Closes as accepted only when PrintOk is non-zero after printing.
    if (PrintState().PrintOk != 0) Unload(QDialog::Accepted);
}

void FrmPrintList::Command2_Click() { Unload(QDialog::Rejected); }

void SetPrintOkCancel(QWidget* form) {
    const PrintTextTable& t = PrintTexts();
    // A form without such a child gets null from findChild, and that caption is skipped.
    if (auto* ok = form->findChild<QPushButton*>(QStringLiteral("Command1")))
        ok->setText(Qs(InUiLanguage(t.PrintTextOk)));
    if (auto* cancel = form->findChild<QPushButton*>(QStringLiteral("Command2")))
        cancel->setText(Qs(InUiLanguage(t.PrintTextCancel)));
}

}  // namespace k26
