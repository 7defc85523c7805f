/*
 * Builds a two-entry language picker and, on OK, switches the interface language: the language
 * number and its file path go into the program state, the matching Qt translations are loaded,
 * then the relabel callback runs so the caller can redraw its texts. Cancel, or OK with no entry
 * picked, leaves the state untouched.
 */
#include "ui/main/frm_language.h"

#include <QLabel>
#include <QPushButton>

#include "core/state/program_state.h"
#include "platform/list_box.h"
#include "platform/placement.h"
#include "platform/qt_translations.h"
#include "platform/twips.h"
#include "ui/common/dialog_kit.h"
#include "ui/common/form_language.h"

namespace k26 {

FrmLanguage::FrmLanguage(std::function<void()> relabel, QWidget* parent)
    : Dialog(parent), relabel_(std::move(relabel)) {
    setObjectName(QStringLiteral("FrmLanguage"));
    SetClientSizeTwips(4200, 2040);

    Label1 = NewControl<QLabel>(this, QStringLiteral("Label1"), {360, 300, 1200, 300});
    Combo1 = NewControl<ListBox>(this, QStringLiteral("Combo1"), {1620, 240, 2220, 360});
    {
        const auto buttons = AddOkCancel(this, {720, 1260, 1200, 420}, {2280, 1260, 1200, 420}, [this] { CommandOK_Click(); },
                                         [this] { CommandCancel_Click(); });
        CommandOK = buttons.OK;
        CommandCancel = buttons.Cancel;
    }
    DisableAutoDefault(this);

    // The load.
    setWindowTitle(LangText(1503));
    Label1->setText(LangText(1503));
    Combo1->Clear();
    Combo1->AddItem(LangText(1501));
    Combo1->AddItem(LangText(1502));
    // The list index is the language number minus one: language 1 selects entry 0 and language 2
    // selects entry 1.
    Combo1->SetListIndex(Program().UiLanguage - 1);
}

void FrmLanguage::CommandOK_Click() {
    const int index = Combo1->ListIndex();
    // Nothing picked (a language outside the list at load): keep the one in use.
    if (index == 0 || index == 1) {
        ProgramState& p = Program();
        // The reverse mapping: entry 0 gives language 1, entry 1 gives language 2. The path names
        // chinese.ini only when that number equals kUiLanguageChinese, and english.ini in every
        // other case.
        p.UiLanguage = index + 1;
        p.LanguageFilePath =
            std::string("language/") + (p.UiLanguage == kUiLanguageChinese ? "chinese.ini" : "english.ini");
        UseQtTranslations(p.UiLanguage);
        // State and translations are updated before relabel_ runs, so the relabelling reads the
        // new language; an empty callback is skipped.
        if (relabel_) relabel_();
    }
    Unload(QDialog::Accepted);
}

void FrmLanguage::CommandCancel_Click() { Unload(QDialog::Rejected); }

}  // namespace k26
