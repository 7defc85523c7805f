#include "print/frm_print_list.h"

#include <QPushButton>

#include "core/print/print_texts.h"
#include "core/texts/lang_text.h"
#include "core/texts/message_tables.h"
#include "platform/check_box.h"
#include "platform/placement.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "print/printer_dialogs.h"
#include "print/qt_printer.h"
#include "ui/common/form_language.h"

namespace k26 {
namespace {

// Item i's place; items 1 and 2 lie below the client area, never shown.
constexpr TwipsPlace kItemPlaces[kPrintItemCount] = {
    {480, 480, 3975, 225},  {480, 3720, 1935, 225}, {480, 4080, 1935, 225}, {480, 840, 3255, 225},
    {480, 1200, 3255, 225}, {480, 1560, 3255, 225}, {480, 1920, 3255, 225}, {480, 2280, 3255, 225},
    {480, 2640, 3255, 225}, {480, 3000, 3255, 225},
};
constexpr bool IsInvisibleItem(int i) { return i == kPrintVhfChannels || i == kPrintRadioChannels; }

QPushButton* AddButton(QWidget* form, const char* name, const TwipsPlace& place) {
    return NewControl<QPushButton>(form, QString::fromLatin1(name), place);
}

}  // namespace

FrmPrintList::FrmPrintList(QWidget* parent) : Dialog(parent) {
    BuildControls();
    Form_Load();
}

void FrmPrintList::BuildControls() {
    setObjectName(QStringLiteral("FrmPrintList"));
    SetClientSizeTwips(6795, 3705);
    for (int i = 0; i < kPrintItemCount; ++i) {
        Check1[i] = NewControl<CheckBox>(this, QStringLiteral("Check1_%1").arg(i), kItemPlaces[i]);
        if (IsInvisibleItem(i)) Check1[i]->hide();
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
    // Set, Cancel, OK, Clear All, Select All, then the items from DTMF back
    // to the channels, then from 2-tone on.
    QWidget* order[] = {CommandSet, Command2, Command1, CommandClrAll, CommandSelAll,
                        Check1[kPrintDtmf], Check1[kPrintOptions], Check1[kPrintRadioChannels],
                        Check1[kPrintVhfChannels], Check1[kPrintChannels], Check1[kPrintTwoTone],
                        Check1[kPrintFiveTone], Check1[kPrintCommBook], Check1[kPrintEmbedded],
                        Check1[kPrintAlarm]};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void FrmPrintList::Form_Load() { ShowPrintListTexts(); }

void FrmPrintList::ShowPrintListTexts() {
    const PrintTextTable& t = PrintTexts();
    // The same caption in both languages.
    setWindowTitle(QStringLiteral("Print List"));
    CommandSelAll->setText(Qs(InUiLanguage(t.PrintTextSelectAll)));
    CommandClrAll->setText(Qs(InUiLanguage(t.PrintTextClearAll)));
    CommandSet->setText(Qs(InUiLanguage(t.PrintTextSet)));
    for (int i = kPrintChannels; i <= kPrintEmbedded; ++i) Check1[i]->setText(Qs(PrintItemName(i)));
    Check1[kPrintAlarm]->setText(LangText(2600));
    SetPrintOkCancel(this);
}

void FrmPrintList::showEvent(QShowEvent* event) {
    Dialog::showEvent(event);
    CommandSet->setFocus();
}

void FrmPrintList::CommandSelAll_Click() {
    for (CheckBox* box : Check1) box->SetValue(1);
}

void FrmPrintList::CommandClrAll_Click() {
    for (CheckBox* box : Check1) box->SetValue(0);
}

void FrmPrintList::CommandSet_Click() { PrinterDialogs().PageSetup(ProgramPrinter()); }

void FrmPrintList::SavePrintItems() {
    for (int i = 0; i < kPrintItemCount; ++i)
        PrintState().PrintItemFlags[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(Check1[i]->Value());
}

void FrmPrintList::Command1_Click() {
    int ticked = 0;
    for (const CheckBox* box : Check1) ticked |= box->Value();
    if (ticked == 0) {
        MsgBoxUtf8(InUiLanguage(PrintTexts().PrintTextSelectItems), MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    SavePrintItems();
    PrintReport();
    if (PrintState().PrintOk != 0) Unload(QDialog::Accepted);
}

void FrmPrintList::Command2_Click() { Unload(QDialog::Rejected); }

void SetPrintOkCancel(QWidget* form) {
    const PrintTextTable& t = PrintTexts();
    if (auto* ok = form->findChild<QPushButton*>(QStringLiteral("Command1")))
        ok->setText(Qs(InUiLanguage(t.PrintTextOk)));
    if (auto* cancel = form->findChild<QPushButton*>(QStringLiteral("Command2")))
        cancel->setText(Qs(InUiLanguage(t.PrintTextCancel)));
}

}  // namespace k26
