/*
 * Runs the programmable-keys dialog from its control table. rows_ builds, captions, fills and
 * loads one list per key slot, and OK stores every list back into the key functions. Each
 * selection goes through Combo1_Click, which puts a list back on function 0 when ShownKeyFunction,
 * given the emergency key option, would show another code.
 */
#include "ui/settings/frm_key_set.h"

#include <QLabel>
#include <QPushButton>

#include "core/settings/key_functions.h"
#include "core/state/data_state.h"
#include "platform/list_box.h"
#include "ui/common/dialog_kit.h"

namespace k26 {
namespace {

// Read from the committed settings at each click.
int Opt1716() { return Data().Radio.Settings.Options.Opt1716; }

}  // namespace

FrmKeySet::FrmKeySet(QWidget* parent) : Dialog(parent) {
    BuildControls();
    Form_Load();
}

void FrmKeySet::BuildControls() {
    rows_.Build(this);
    rows_.Bind("Label1", Label1);
    rows_.Bind("Combo1", Combo1);
    rows_.OnClick("Combo1", [this](int i) { Combo1_Click(i); });
    const OkCancelButtons buttons = AddOkCancel(this, {1680, 6570, 1200, 400}, {3000, 6570, 1200, 400},
                                                [this] { CommandOK_Click(); }, [this] { CommandCancel_Click(); });
    CommandOK = buttons.OK;
    CommandCancel = buttons.Cancel;
    rows_.ChainTabs({CommandOK, CommandCancel});
}

void FrmKeySet::Form_Load() {
    rows_.Caption();
    rows_.Fill();
    // A code above 20 shows function 0; the function-10 rule runs in the
    // click handling each selection triggers.
    rows_.Load(Data().Radio.Settings.KeyFunctions);
}

void FrmKeySet::Combo1_Click(int index) {
    ListBox* list = Combo1[index];
    const int code = list->ListIndex();
    // A negative index means nothing is selected and is left alone.
    if (code >= 0 && ShownKeyFunction(index, code, Opt1716()) != code) list->SetListIndex(0);
}

void FrmKeySet::CommandOK_Click() {
    // Every slot, the function its list shows.
    rows_.Store(Data().Radio.Settings.KeyFunctions);
    Unload(QDialog::Accepted);
}

void FrmKeySet::CommandCancel_Click() { Unload(QDialog::Rejected); }

}  // namespace k26
