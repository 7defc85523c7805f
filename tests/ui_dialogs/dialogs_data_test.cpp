// Every editor over every data set, in both languages of the interface:
// Cancel and the hidden load for printing leave the working record and the
// channel table byte for byte as they were; OK without an edit changes only
// the normalisations of the table (dialog_normalisations.cpp), each with the
// rule that makes it; an edit of any text field (a character typed at its
// end, front or middle, one deleted) changes that field exactly so and
// nothing else; and every data set survives the write conversion alike in
// both languages.
#include <gtest/gtest.h>

#include <QPushButton>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/channels/channel_table.h"
#include "core/records/record_codec.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "core/settings/option_lists.h"
#include "core/texts/code_page.h"
#include "core/texts/fixed_text.h"
#include "dialog_data_sets.h"
#include "dialog_normalisations.h"
#include "dialog_text_fields.h"
#include "link/image_control.h"
#include "link/link_state.h"
#include "link/radio_image.h"
#include "link/radio_image_conversion.h"
#include "platform/dialog.h"
#include "support/qt/dialog_buttons.h"
#include "platform/hidden_load.h"
#include "support/fake_ui.h"
#include "support/qt/ui_test_fixture.h"
#include "ui/common/editor_registry.h"

namespace k26 {
namespace {

using test::DialogAction;
using test::EndButton;
using test::Unloaded;

// Presses OK or Cancel of a dialog built interactively; the dialog must end.
// An OK the dialog refuses (it says why) is followed by Cancel. A dialog
// with one button, Close (the embedded information), closes by it.
bool refused_ = false;

void Press(QDialog& d, DialogAction action) {
    QPushButton* ok = EndButton(d, "CommandOK");
    QPushButton* cancel = EndButton(d, "CommandCancel");
    ASSERT_TRUE(ok && cancel) << "no OK and Cancel, nor Close";
    (action == DialogAction::Ok ? ok : cancel)->click();
    if (action == DialogAction::Ok && !Unloaded(d)) {
        refused_ = true;
        cancel->click();
    }
    EXPECT_TRUE(Unloaded(d)) << "the dialog stayed open";
}

// What the battery knows of each editor of the registry, by its name.
struct EditorRules {
    // When OK is refused with a message on this data (empty: never).
    std::function<bool(const test::DataSnapshot&)> refusesOk = {};
    // A builder whose OK builds a code: that is an edit, so it is cancelled
    // and its OK is tried with its editor's Cancel (ABuildersOk...).
    bool builderOkEdits = false;
    // Sets up what the editor opens on.
    std::function<void()> prepare = {};
};

// The 5-tone OK asks for an own ID of five digits first.
bool NoFiveDigitSelfId(const test::DataSnapshot& d) {
    return TrimAtNull(d.Radio.Settings.FiveTone.SelfId).size() != 5;
}

// The channel editor opens on the first channel of the table (or on id 1).
void FirstChannel() {
    Program().EditedChannelId = Data().Radio.ChannelCount > 0 ? Data().Channels[0].Id : std::int16_t{1};
}

// Every editor of the registry has its entry (EveryEditorHasItsRules).
const std::map<std::string, EditorRules>& Rules() {
    static const std::map<std::string, EditorRules> rules = {
        {"FrmScan", {}},
        {"FrmModel", {}},
        {"FrmCHEdit", {.prepare = FirstChannel}},
        {"FrmDTMF", {}},
        {"FrmDTMFSpecial", {.builderOkEdits = true}},
        {"Frm2Tone", {}},
        {"Frm5Tone", {.refusesOk = NoFiveDigitSelfId}},
        {"FrmSpecial", {.refusesOk = NoFiveDigitSelfId, .builderOkEdits = true}},
        {"Frm5ToneDefTS", {.refusesOk = NoFiveDigitSelfId}},  // its OK without an edit stores the table it showed
        {"FrmOption", {}},
        {"FrmKeySet", {}},
        {"FrmAlert", {}},
        {"FrmCommuBook", {}},
        {"FrmEMG", {}},
    };
    return rules;
}

// The editors of the registry: the dialogs whose OK stores into the data.
std::vector<const EditorRow*> RadioDataEditors() {
    std::vector<const EditorRow*> editors;
    for (const EditorRow& row : Editors())
        if (row.Kind == EditorKind::RadioData) editors.push_back(&row);
    return editors;
}

// Opens the editor as its opener builds it and closes it by `action`; a
// builder is opened over its editor, which is then closed the same way.
void OpenAndClose(const EditorRow& row, const EditorRules& rules, DialogAction action) {
    if (rules.prepare) rules.prepare();
    if (action == DialogAction::Hidden) {
        const HiddenLoadScope hidden;
        const EditorWindow w = row.Build(nullptr);
        auto* own = qobject_cast<Dialog*>(w.Dialog.get());
        ASSERT_NE(own, nullptr);
        EXPECT_TRUE(own->LoadedHidden());
        EXPECT_FALSE(own->isVisible());
        return;
    }
    EditorWindow w = row.Build(nullptr);
    if (!w.Owner) {
        Press(*w.Dialog, action);
        return;
    }
    Press(*w.Dialog, rules.builderOkEdits ? DialogAction::Cancel : action);
    w.Dialog.reset();
    Press(*w.Owner, action);
}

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
    for (const EditorRow* editor : RadioDataEditors()) {
        const auto rules = Rules().find(editor->Name);
        ASSERT_NE(rules, Rules().end()) << editor->Name;
        for (DialogAction action : {DialogAction::Cancel, DialogAction::Ok, DialogAction::Hidden}) {
            SCOPED_TRACE(editor->Name + " / " + ActionName(action));
            Load();
            // The hidden load fills everything whatever the switches.
            SwitchesOn(action != DialogAction::Hidden);
            const test::DataSnapshot before = test::Snapshot();
            refused_ = false;
            services_.messages.asked.clear();
            OpenAndClose(*editor, rules->second, action);
            SCOPED_TRACE("messages asked: " + services_.messages.texts().join(" | ").toStdString());
            const test::DataSnapshot after = test::Snapshot();
            const auto& refusesOk = rules->second.refusesOk;
            EXPECT_EQ(refused_, action == DialogAction::Ok && refusesOk && refusesOk(before)) << "OK refused";
            test::DataSnapshot expected = before;
            if (!refused_) test::ApplyNormalisations(editor->Name, action, expected, after);
            EXPECT_TRUE(after == expected) << test::Differences(expected, after);
            EXPECT_TRUE(services_.modal.shown.isEmpty()) << "a modal window was shown";
            if (action != DialogAction::Ok) {
                EXPECT_TRUE(services_.messages.asked.empty()) << "a message was asked";
            }
        }
    }
}

// The editors whose text fields must take a character, each when its data
// shows it a box with room (no condition: whenever a field of it is listed,
// that is when the first channel's name has room, when a listed 2-tone row
// is shown).
bool HasFiveDigitSelfId(const test::DataSnapshot& d) { return !NoFiveDigitSelfId(d); }
// The password box shows with its tick; the message has seven boxes.
bool OptionBoxShown(const test::DataSnapshot& d) {
    const OptionRecord& o = d.Radio.Settings.Options;
    return o.PowerOnPasswordOn == 1 ||
           CodePageCharacters(TrimAtNull(o.PowerOnMessage), UiCodePage()).size() < kOptionMessageBoxes;
}
bool Always(const test::DataSnapshot&) { return true; }

struct TypedEditor {
    const char* name;
    bool (*when)(const test::DataSnapshot&) = nullptr;
};
constexpr TypedEditor kTypedEditors[] = {
    {"FrmCHEdit"}, {"FrmDTMF", Always},           {"Frm2Tone"},
    {"Frm5Tone", HasFiveDigitSelfId}, {"FrmOption", OptionBoxShown}, {"FrmCommuBook", Always},
};

// One character typed at the end of a text field (and on the sets of
// code-page texts also at its front and in its middle, or one deleted in
// its middle), then OK: that field holds exactly the edited text, and the
// rest is what OK without an edit makes of the data. OK is refused exactly
// where the editor's rules refuse it on this data, or on the edited field.
TEST_P(EveryDialog, AnEditOfATextFieldChangesThatFieldOnly) {
    Load();
    SwitchesOn(true);
    const test::DataSnapshot loaded = test::Snapshot();
    std::vector<test::TextStep> steps = {test::TextStep::End};
    if (Set().editsEverywhere) {
        steps.insert(steps.end(), {test::TextStep::Front, test::TextStep::Middle, test::TextStep::Delete});
    }
    for (const test::TextStep step : steps) {
        SCOPED_TRACE(test::StepName(step));
        std::map<std::string, int> typed;
        std::set<std::string> listed;
        for (const test::TypedField& field : test::TypedFields(loaded, step)) {
            SCOPED_TRACE(field.name);
            listed.insert(field.editor);
            Load();
            SwitchesOn(true);
            const test::DataSnapshot before = test::Snapshot();
            services_.messages.asked.clear();
            const test::Typing result = field.type();
            const test::DataSnapshot after = test::Snapshot();
            test::DataSnapshot expected = before;
            if (result == test::Typing::Typed) {
                ++typed[field.editor];
                test::ApplyNormalisations(field.editor, DialogAction::Ok, expected, after);
                field.expect(before, expected);
            }
            if (result != test::Typing::NoBox) {
                const auto& rules = Rules().at(field.editor).refusesOk;
                const bool refuses = (rules && rules(before)) || (field.refusesOk && field.refusesOk(before));
                EXPECT_EQ(result == test::Typing::OkRefused, refuses)
                    << "OK refused: " << services_.messages.texts().join(" | ").toStdString();
            }
            EXPECT_TRUE(after == expected) << test::Differences(expected, after);
            EXPECT_TRUE(services_.modal.shown.isEmpty()) << "a modal window was shown";
        }
        // Every editor with text fields had one to edit.
        for (const TypedEditor& editor : kTypedEditors) {
            const bool required = editor.when ? editor.when(loaded) : listed.count(editor.name) > 0;
            if (required) {
                EXPECT_GE(typed[editor.name], 1) << editor.name << ": no text field took the edit";
            }
        }
        int total = 0;
        for (const auto& [editor, count] : typed) total += count;
        EXPECT_GT(total, 10);
    }
}

// What the editors hold goes to the radio as it is: each data set survives
// the write conversion in either language of the interface, and gives the
// same image in both, an image that a read and another write give back. Only
// the raw record of 0xFF bytes, which no editor and no read makes (its
// 16-bit fields hold -1), is refused, with the same message in both.
TEST_P(EveryDialog, TheDataSetSurvivesAWriteConversionInEitherLanguage) {
    const bool refused = Set().name == "record of 0xFF bytes";
    // The converters' messages go to the screen services (ui_).
    const auto write = [this] {
        ui_.messages.clear();
        InitImage();
        Link().SetCommDataOk = true;
        const bool ok = SetCommData();
        EXPECT_EQ(ok, Link().SetCommDataOk);
        std::string said;
        for (const std::string& text : ui_.texts()) said += (said.empty() ? "" : " | ") + text;
        return std::make_pair(ok, said);
    };
    Load();
    const test::DataSnapshot loaded = test::Snapshot();
    const auto [ok, said] = write();
    EXPECT_EQ(ok, !refused) << said;
    EXPECT_EQ(said.empty(), !refused) << said;
    const RadioImage image = WorkingImage();
    if (!ok) {
        EXPECT_EQ(said, "SetCommDataByFrequencyError");
    }

    // The same data in the other language: the same image, or the same refusal.
    UseLanguage(3 - GetParam().language);
    Set().load();
    ASSERT_TRUE(test::Snapshot() == loaded) << test::Differences(loaded, test::Snapshot());
    const auto [okThere, saidThere] = write();
    EXPECT_EQ(okThere, ok);
    EXPECT_EQ(saidThere, said);
    EXPECT_TRUE(WorkingImage().Bytes == image.Bytes);
    if (!ok) return;

    // Read back and written again in this language: the same bytes.
    UseLanguage(GetParam().language);
    WorkingImage() = image;
    GetCommData();
    ASSERT_TRUE(write().first);
    for (std::size_t a = 0x100; a < image.Bytes.size(); ++a) ASSERT_EQ(WorkingImage().Bytes[a], image.Bytes[a]) << a;
}

INSTANTIATE_TEST_SUITE_P(DataSets, EveryDialog, ::testing::ValuesIn(EverySetInBothLanguages()), ParamName);

using EveryDialogOnce = EveryDialogBase;

// A builder's OK writes into its parent only: the parent's Cancel drops it.
// Every builder of the registry (a row built over an editor of its own), in
// each of its states (the 5-tone builder's three targets).
TEST_F(EveryDialogOnce, ABuildersOkIsDroppedByItsParentsCancel) {
    std::vector<const EditorRow*> builders;
    for (const EditorRow* row : RadioDataEditors())
        if (row->Build(nullptr).Owner) builders.push_back(row);
    int built = 0;
    for (const test::DialogDataSet& set : test::DialogDataSets()) {
        SCOPED_TRACE(set.name);
        for (const EditorRow* row : builders) {
            for (const EditorState& state : EditorStates(*row)) {
                SCOPED_TRACE(row->Name + "." + state.Key);
                set.load();
                SwitchesOn(true);
                const test::DataSnapshot before = test::Snapshot();
                EditorWindow w = state.Build(nullptr);
                ASSERT_NE(w.Owner, nullptr);
                ++built;
                EndButton(*w.Dialog, "CommandOK")->click();
                w.Dialog.reset();
                EndButton(*w.Owner, "CommandCancel")->click();
                EXPECT_TRUE(test::Snapshot() == before) << test::Differences(before, test::Snapshot());
            }
        }
        EXPECT_TRUE(services_.modal.shown.isEmpty());
    }
    // The DTMF builder, the 5-tone builder's three targets and the user standard.
    EXPECT_EQ(built, 5 * static_cast<int>(test::DialogDataSets().size()));
}

// Every editor of the registry has its rules above, every rule and every
// normalisation and typed field names an editor: a new editor row cannot
// go untested.
TEST_F(EveryDialogOnce, EveryEditorHasItsRules) {
    std::set<std::string> editors;
    for (const EditorRow* row : RadioDataEditors()) editors.insert(row->Name);
    EXPECT_GE(editors.size(), 14u);
    std::set<std::string> ruled;
    for (const auto& [name, rules] : Rules()) ruled.insert(name);
    EXPECT_EQ(ruled, editors);
    for (const std::string& name : test::NormalisedDialogs()) EXPECT_TRUE(editors.count(name)) << name;
    test::LoadTemplateDataSet();
    for (const test::TypedField& field : test::TypedFields(test::Snapshot(), test::TextStep::Front))
        EXPECT_TRUE(editors.count(field.editor)) << field.name;
}

}  // namespace
}  // namespace k26
