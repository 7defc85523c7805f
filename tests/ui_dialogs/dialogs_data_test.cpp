// Every editor over every data set, in both languages of the interface:
// Cancel and the hidden load for printing leave the working record and the
// channel table byte for byte as they were; OK without an edit changes only
// the normalisations of the table (dialog_normalisations.cpp), each with the
// rule that makes it; and a character typed at the end of any text field
// changes that field by that character and nothing else.
#include <gtest/gtest.h>

#include <QPushButton>
#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/channel_table.h"
#include "core/data_state.h"
#include "core/fixed_text.h"
#include "core/program_state.h"
#include "core/record_codec.h"
#include "dialog_data_sets.h"
#include "dialog_normalisations.h"
#include "dialog_text_fields.h"
#include "platform/dialog.h"
#include "support/fake_ui.h"
#include "support/qt/ui_test_fixture.h"
#include "ui/channels/frm_ch_edit.h"
#include "ui/channels/frm_model.h"
#include "ui/channels/frm_scan.h"
#include "ui/dtmf_twotone/frm_2tone.h"
#include "ui/dtmf_twotone/frm_dtmf.h"
#include "ui/dtmf_twotone/frm_dtmf_special.h"
#include "ui/fivetone/frm_5tone.h"
#include "ui/fivetone/frm_5tone_def_ts.h"
#include "ui/fivetone/frm_special.h"
#include "ui/settings/frm_alert.h"
#include "ui/settings/frm_commu_book.h"
#include "ui/settings/frm_emg.h"
#include "ui/settings/frm_key_set.h"
#include "ui/settings/frm_option.h"

namespace k26 {
namespace {

using test::DialogAction;

// Presses OK or Cancel of a dialog built interactively; the dialog must end.
// An OK the dialog refuses (it says why) is followed by Cancel.
bool refused_ = false;

template <typename D>
void Press(D& d, DialogAction action) {
    (action == DialogAction::Ok ? d.CommandOK : d.CommandCancel)->click();
    if (action == DialogAction::Ok && !d.IsUnloaded()) {
        refused_ = true;
        d.CommandCancel->click();
    }
    EXPECT_TRUE(d.IsUnloaded()) << "the dialog stayed open";
}

template <typename D>
void Run(DialogAction action) {
    if (action == DialogAction::Hidden) {
        const std::unique_ptr<D> d = LoadHidden<D>();
        EXPECT_TRUE(d->LoadedHidden());
        EXPECT_FALSE(d->isVisible());
        return;
    }
    D d;
    Press(d, action);
}

// The channel editor opens on the first channel of the table (or on id 1).
void RunChannelEditor(DialogAction action) {
    Program().EditedChannelId = Data().Radio.ChannelCount > 0 ? Data().Channels[0].Id : std::int16_t{1};
    if (action == DialogAction::Hidden) {
        const auto d = LoadHidden<FrmCHEdit>(nullptr);
        EXPECT_FALSE(d->isVisible());
        return;
    }
    FrmCHEdit d;
    Press(d, action);
}

// The builders write into their parent dialog: they are opened from it and
// then the parent is closed the same way.
void RunDtmfSpecial(DialogAction action) {
    if (action == DialogAction::Hidden) {
        const auto owner = LoadHidden<FrmDTMF>();
        const auto d = LoadHidden<FrmDTMFSpecial>(*owner);
        EXPECT_FALSE(d->isVisible());
        return;
    }
    FrmDTMF owner;
    {
        // Its OK builds a code: that is an edit, so it is cancelled here
        // and its OK is tried with the parent's Cancel below.
        FrmDTMFSpecial d(owner);
        Press(d, DialogAction::Cancel);
    }
    Press(owner, action);
}

void RunFiveToneSpecial(DialogAction action) {
    if (action == DialogAction::Hidden) {
        const auto owner = LoadHidden<Frm5Tone>();
        const auto d = LoadHidden<FrmSpecial>(*owner, 0);
        EXPECT_FALSE(d->isVisible());
        return;
    }
    Frm5Tone owner;
    {
        FrmSpecial d(owner, 0, &owner);
        Press(d, DialogAction::Cancel);
    }
    Press(owner, action);
}

void RunUserToneStandard(DialogAction action) {
    if (action == DialogAction::Hidden) {
        const auto owner = LoadHidden<Frm5Tone>();
        const auto d = LoadHidden<Frm5ToneDefTS>(owner.get());
        EXPECT_FALSE(d->isVisible());
        return;
    }
    // Its OK without an edit stores the table it showed.
    Frm5Tone owner;
    {
        Frm5ToneDefTS d(&owner);
        Press(d, action);
    }
    Press(owner, action);
}

// The embedded information has one button, Close.
void RunEmbeddedInfo(DialogAction action) {
    if (action == DialogAction::Hidden) {
        const auto d = LoadHidden<FrmEMG>();
        EXPECT_FALSE(d->isVisible());
        return;
    }
    FrmEMG d;
    d.CommandClose_Click();
    EXPECT_TRUE(d.IsUnloaded());
}

struct Editor {
    const char* name;
    std::function<void(DialogAction)> run;
    // When OK is refused with a message on this data (empty: never).
    std::function<bool(const test::DataSnapshot&)> refusesOk;
};

// The 5-tone OK asks for an own ID of five digits first.
bool NoFiveDigitSelfId(const test::DataSnapshot& d) {
    return TrimAtNull(d.Radio.Settings.FiveTone.SelfId).size() != 5;
}

const Editor kEditors[] = {
    {"FrmScan", Run<FrmScan>, {}},
    {"FrmModel", Run<FrmModel>, {}},
    {"FrmCHEdit", RunChannelEditor, {}},
    {"FrmDTMF", Run<FrmDTMF>, {}},
    {"FrmDTMFSpecial", RunDtmfSpecial, {}},
    {"Frm2Tone", Run<Frm2Tone>, {}},
    {"Frm5Tone", Run<Frm5Tone>, NoFiveDigitSelfId},
    {"FrmSpecial", RunFiveToneSpecial, NoFiveDigitSelfId},
    {"Frm5ToneDefTS", RunUserToneStandard, NoFiveDigitSelfId},
    {"FrmOption", Run<FrmOption>, {}},
    {"FrmKeySet", Run<FrmKeySet>, {}},
    {"FrmAlert", Run<FrmAlert>, {}},
    {"FrmCommuBook", Run<FrmCommuBook>, {}},
    {"FrmEMG", RunEmbeddedInfo, {}},
};

const char* ActionName(DialogAction a) {
    switch (a) {
        case DialogAction::Cancel: return "Cancel";
        case DialogAction::Ok: return "OK";
        case DialogAction::Hidden: return "hidden load";
    }
    return "?";
}

// One data set read in one language of the interface.
struct SetAndLanguage {
    std::size_t set;
    int language;
};

void PrintTo(const SetAndLanguage& p, std::ostream* os) {
    *os << test::DialogDataSets()[p.set].name << (p.language == 2 ? ", Chinese" : ", English");
}

std::string ParamName(const ::testing::TestParamInfo<SetAndLanguage>& info) {
    std::string name = test::DialogDataSets()[info.param.set].name + (info.param.language == 2 ? " zh" : " en");
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

std::vector<SetAndLanguage> EverySetInBothLanguages() {
    std::vector<SetAndLanguage> v;
    for (std::size_t s = 0; s < test::DialogDataSets().size(); ++s)
        for (int language : {1, 2}) v.push_back({s, language});
    return v;
}

class EveryDialogBase : public test::UiTest {
protected:
    static void SwitchesOn(bool on) {
        const std::int16_t v = on ? 1 : 0;
        Data().FeatureSwitches.DtmfOn = v;
        Data().FeatureSwitches.TwoToneOn = v;
        Data().FeatureSwitches.FiveToneOn = v;
    }
    test::FakeUi ui_;
};

class EveryDialog : public EveryDialogBase, public ::testing::WithParamInterface<SetAndLanguage> {
protected:
    const test::DialogDataSet& Set() const { return test::DialogDataSets()[GetParam().set]; }
    void Load() {
        UseLanguage(GetParam().language);
        Set().load();
    }
};

TEST_P(EveryDialog, LeavesTheDataAsItWasButTheListedNormalisations) {
    for (const Editor& editor : kEditors) {
        for (DialogAction action : {DialogAction::Cancel, DialogAction::Ok, DialogAction::Hidden}) {
            SCOPED_TRACE(std::string(editor.name) + " / " + ActionName(action));
            Load();
            // The hidden load fills everything whatever the switches.
            SwitchesOn(action != DialogAction::Hidden);
            const test::DataSnapshot before = test::Snapshot();
            refused_ = false;
            services_.messages.asked.clear();
            editor.run(action);
            SCOPED_TRACE("messages asked: " + services_.messages.texts().join(" | ").toStdString());
            const test::DataSnapshot after = test::Snapshot();
            EXPECT_EQ(refused_, action == DialogAction::Ok && editor.refusesOk && editor.refusesOk(before))
                << "OK refused";
            test::DataSnapshot expected = before;
            if (!refused_) test::ApplyNormalisations(editor.name, action, expected, after);
            EXPECT_TRUE(after == expected) << test::Differences(expected, after);
            EXPECT_TRUE(services_.modal.shown.isEmpty()) << "a modal window was shown";
            if (action != DialogAction::Ok) {
                EXPECT_TRUE(services_.messages.asked.empty()) << "a message was asked";
            }
        }
    }
}

// One character typed at the end of a text field, then OK: that field holds
// its text and the character, and the rest is what OK without an edit makes
// of the data.
TEST_P(EveryDialog, ACharacterTypedIntoATextFieldChangesThatFieldOnly) {
    Load();
    SwitchesOn(true);
    const std::vector<test::TypedField> fields = test::TypedFields(test::Snapshot());
    int typed = 0;
    for (const test::TypedField& field : fields) {
        SCOPED_TRACE(field.name);
        Load();
        SwitchesOn(true);
        const test::DataSnapshot before = test::Snapshot();
        services_.messages.asked.clear();
        const test::Typing result = field.type();
        const test::DataSnapshot after = test::Snapshot();
        test::DataSnapshot expected = before;
        if (result == test::Typing::Typed) {
            ++typed;
            test::ApplyNormalisations(field.editor, DialogAction::Ok, expected, after);
            field.expect(before, expected);
        }
        EXPECT_TRUE(after == expected) << test::Differences(expected, after);
        EXPECT_TRUE(services_.modal.shown.isEmpty()) << "a modal window was shown";
    }
    // Every editor with text fields had one to type into.
    EXPECT_GT(typed, 10);
}

INSTANTIATE_TEST_SUITE_P(DataSets, EveryDialog, ::testing::ValuesIn(EverySetInBothLanguages()), ParamName);

using EveryDialogOnce = EveryDialogBase;

// A builder's OK writes into its parent only: the parent's Cancel drops it.
TEST_F(EveryDialogOnce, ABuildersOkIsDroppedByItsParentsCancel) {
    for (const test::DialogDataSet& set : test::DialogDataSets()) {
        SCOPED_TRACE(set.name);
        set.load();
        SwitchesOn(true);
        const test::DataSnapshot before = test::Snapshot();
        {
            FrmDTMF owner;
            {
                FrmDTMFSpecial d(owner);
                d.CommandOK->click();
            }
            owner.CommandCancel->click();
        }
        EXPECT_TRUE(test::Snapshot() == before) << "FrmDTMFSpecial" << test::Differences(before, test::Snapshot());
        for (int target = 0; target <= 2; ++target) {
            Frm5Tone owner;
            {
                FrmSpecial d(owner, target, &owner);
                d.CommandOK->click();
            }
            {
                Frm5ToneDefTS d(&owner);
                d.CommandOK->click();
            }
            owner.CommandCancel->click();
            EXPECT_TRUE(test::Snapshot() == before) << "FrmSpecial target " << target << test::Differences(before, test::Snapshot());
        }
        EXPECT_TRUE(services_.modal.shown.isEmpty());
    }
}

}  // namespace
}  // namespace k26
