#include "ui/settings/frm_key_set.h"

#include <QLabel>
#include <QPushButton>

#include "core/data_state.h"
#include "core/key_functions.h"
#include "platform/list_box.h"
#include "platform/placement.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "ui/common/dialog_kit.h"
#include "ui/common/form_language.h"

namespace k26 {
namespace {

// One column of rows (twips); a small gap between the groups of five.
constexpr int kListLeft = 2100;
constexpr int kListWidth = 2100;
constexpr int kListHeight = 330;
constexpr int kFirstTop = 240;
constexpr int kRowStep = 390;
constexpr int kGroupGap = 120;
constexpr int kLabelGap = 50;
constexpr int RowTop(int row) { return kFirstTop + row * kRowStep + (row / 5) * kGroupGap; }
constexpr int kButtonsTop = RowTop(15) + 120;
constexpr TwipsPlace kOkPlace{kListLeft + kListWidth - 2520, kButtonsTop, 1200, 400};
constexpr TwipsPlace kCancelPlace{kListLeft + kListWidth - 1200, kButtonsTop, 1200, 400};

int Opt1716() { return Data().Radio.Settings.Options.Opt1716; }

}  // namespace

FrmKeySet::FrmKeySet(QWidget* parent) : Dialog(parent) {
    BuildControls();
    FillKeyLists();
    ShowKeyData();
}

void FrmKeySet::BuildControls() {
    setObjectName(QStringLiteral("FrmKeySet"));
    SetClientSizeTwips(kListLeft + kListWidth + 240, kButtonsTop + 400 + 240);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Label1[slot] = NewControl<QLabel>(this, QStringLiteral("Label1_%1").arg(slot));
        Combo1[slot] = NewControl<ListBox>(this, QStringLiteral("Combo1_%1").arg(slot));
        Combo1[slot]->SetOnClick([this, slot] { Combo1_Click(slot); });
    }
    // The rows, and with them the tab order, follow the keys on the radio.
    QWidget* previous = nullptr;
    for (int row = 0; row < kSlotCount; ++row) {
        const int slot = kKeyRowOrder[static_cast<std::size_t>(row)];
        SetGeometryTwips(Combo1[slot], kListLeft, RowTop(row), kListWidth, kListHeight);
        SetGeometryTwips(Label1[slot], 120, RowTop(row) + 30, 1500, kListHeight - 60);
        if (previous) setTabOrder(previous, Combo1[slot]);
        previous = Combo1[slot];
    }
    const OkCancelButtons buttons =
        AddOkCancel(this, kOkPlace, kCancelPlace, [this] { CommandOK_Click(); }, [this] { CommandCancel_Click(); });
    CommandOK = buttons.OK;
    CommandCancel = buttons.Cancel;
    setTabOrder(previous, CommandOK);
    setTabOrder(CommandOK, CommandCancel);
}

void FrmKeySet::FillKeyLists() {
    setWindowTitle(LangText(6000));
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Label1[slot]->setText(QString::fromStdString(KeyLabelText(slot)));
        PlaceLabelLeftOf(Label1[slot], Combo1[slot], kLabelGap);
    }
    const QStringList functions = ToQt(KeyFunctionItems());
    for (ListBox* list : Combo1) list->SetItems(functions);
    SetOkCancelCaptions(this);
}

void FrmKeySet::ShowKeyData() {
    const KeyFunctions& keys = Data().Radio.Settings.KeyFunctions;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int code = keys[static_cast<std::size_t>(slot)];
        // A code above 20 shows function 0; the function-10 rule runs in the
        // click handling the selection triggers.
        Combo1[slot]->SelectIndexOrFirst(code);
    }
}

void FrmKeySet::Combo1_Click(int index) {
    ListBox* list = Combo1[index];
    const int code = list->ListIndex();
    if (code >= 0 && ShownKeyFunction(index, code, Opt1716()) != code) list->SetListIndex(0);
}

void FrmKeySet::CommandOK_Click() {
    KeyFunctions& keys = Data().Radio.Settings.KeyFunctions;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int code = Combo1[slot]->ListIndex();
        keys[static_cast<std::size_t>(slot)] = static_cast<std::uint8_t>(code < 0 ? 0 : code);
    }
    Unload(QDialog::Accepted);
}

void FrmKeySet::CommandCancel_Click() { Unload(QDialog::Rejected); }

void OpenFrmKeySet() { OpenModal<FrmKeySet>(ModalParent()); }

}  // namespace k26
