// The registry's lookups over a table of the test's own.
#include <gtest/gtest.h>

#include <QDialog>
#include <optional>
#include <string_view>
#include <vector>

#include "support/qt/ui_test_fixture.h"
#include "ui/common/editor_registry.h"

namespace k26::test {
namespace {

using EditorRegistry = UiTest;

// Each test row uses this factory. It names the dialog "plain" so a test can tell which factory
// built a window.
EditorWindow Built(QWidget* parent) {
    EditorWindow w;
    w.Dialog = std::make_unique<QDialog>(parent);
    w.Dialog->setObjectName(QStringLiteral("plain"));
    return w;
}

// Only the name and the factory are set; Switch, Open, Start and States keep their defaults.
EditorRow Row(std::string name) {
    EditorRow row;
    row.Name = std::move(name);
    row.Build = Built;
    return row;
}

TEST_F(EditorRegistry, FindsRowsByName) {
    InstallEditors({Row("A"), Row("B")});
    ASSERT_EQ(Editors().size(), 2u);
    // The pointers point into Editors() by position, so the table keeps the order the rows were
    // installed in. An unknown or empty name gives nullptr here, where EditorNamed and OpenEditor
    // throw.
    EXPECT_EQ(FindEditor("A"), &Editors()[0]);
    EXPECT_EQ(FindEditor("B"), &Editors()[1]);
    EXPECT_EQ(FindEditor("C"), nullptr);
    EXPECT_EQ(FindEditor(""), nullptr);
}

TEST_F(EditorRegistry, ARowWithASwitchIsOfferedWhileItIsOn) {
    EditorRow always = Row("always");
    EditorRow dtmf = Row("dtmf");
    // Switch is a pointer to a FeatureSwitches member. A row that has one is offered only while
    // that member is non-zero.
    dtmf.Switch = &FeatureSwitches::DtmfOn;
    FeatureSwitches f;
    EXPECT_TRUE(EditorOffered(always, f));
    EXPECT_FALSE(EditorOffered(dtmf, f));
    f.DtmfOn = 1;
    EXPECT_TRUE(EditorOffered(dtmf, f));
    f = FeatureSwitches{1, 1, 0, 1, 1};  // every other switch on
    // With DtmfOn at 0 and the other switches at 1 the row is hidden, so only its own switch
    // counts.
    EXPECT_FALSE(EditorOffered(dtmf, f));
}

TEST_F(EditorRegistry, TheOpenerRunsOnWhenItInstallsAnotherTable) {
    EditorRow a = Row("A");
    int runs = 0;
    // Starts as a non-null value that is never dereferenced, so the check after the call shows
    // that the opener really wrote nullptr.
    QWidget* seenParent = reinterpret_cast<QWidget*>(1);
    a.Open = [&runs, &seenParent](QWidget* parent) {
        // The opener replaces the table that holds it. With runs at 1 and the parent written after
        // the swap, OpenEditor has to keep the opener callable until the call returns.
        InstallEditors({});  // the row and its opener are gone from the table
        ++runs;
        seenParent = parent;
    };
    InstallEditors({a});
    OpenEditor("A");
    EXPECT_EQ(runs, 1);
    // OpenEditor called with only a name hands the opener a null parent.
    EXPECT_EQ(seenParent, nullptr);
}

// A name or a start that no row with an opener has is the program's fault,
// and the caller sees it: nothing is quietly left undone.
TEST_F(EditorRegistry, AnUnknownEditorIsAnError) {
    int runs = 0;
    EditorRow channel = Row("channel");
    channel.Start = EditorStart::CurrentChannel;
    channel.Open = [&runs](QWidget*) { ++runs; };
    EditorRow builder = Row("builder");  // no opener
    builder.Start = EditorStart::InformationRead;
    EditorRow plain = Row("plain");  // started by its opener
    plain.Open = [&runs](QWidget*) { ++runs; };
    InstallEditors({channel, builder, plain});
    EXPECT_EQ(&EditorNamed("builder"), &Editors()[1]);
    // Names are matched case-sensitively: "Channel" is not "channel".
    EXPECT_THROW(EditorNamed("Channel"), UnknownEditor);
    EXPECT_THROW(OpenEditor("Channel"), UnknownEditor);
    EXPECT_THROW(OpenEditor(""), UnknownEditor);
    // The row "builder" exists but has no opener, so opening it by name is still an UnknownEditor
    // error.
    EXPECT_THROW(OpenEditor("builder"), UnknownEditor);
    OpenEditorStartedBy(EditorStart::CurrentChannel);
    EXPECT_EQ(runs, 1);
    EXPECT_THROW(OpenEditorStartedBy(EditorStart::InformationRead), UnknownEditor);
    EXPECT_THROW(OpenEditorStartedBy(EditorStart::Open), UnknownEditor);
    OpenEditor("plain");
    EXPECT_EQ(runs, 2);
    // After the table is emptied, every lookup throws and runs stays at 2, so no removed row's
    // opener runs.
    InstallEditors({});  // the rows are gone
    EXPECT_THROW(OpenEditor("channel"), UnknownEditor);
    EXPECT_THROW(OpenEditorStartedBy(EditorStart::CurrentChannel), UnknownEditor);
    EXPECT_EQ(runs, 2);
}

TEST_F(EditorRegistry, TheStatesStartWithThePlainDialogUnlessAStateStandsForIt) {
    EditorRow a = Row("A");
    // EditorStates puts a state with key "" in front of the row's own states; it is built by the
    // row's Build and gives 2 entries here.
    a.States = {{"x", Built}};
    std::vector<EditorState> states = EditorStates(a);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].Key, "");
    EXPECT_EQ(states[1].Key, "x");
    EXPECT_EQ(states[0].Build(nullptr).Dialog->objectName(), "plain");
    // An explicit "" state takes the place of the plain one rather than adding to it: the result
    // has 2 entries, not 3.
    a.States = {{"", Built}, {"y", Built}};
    states = EditorStates(a);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].Key, "");
    EXPECT_EQ(states[1].Key, "y");
}

TEST_F(EditorRegistry, StatesAreNamedAndFoundByTheirRowsNameAndKey) {
    EditorRow a = Row("A");
    a.States = {{"x", [](QWidget* parent) {
                     EditorWindow w = Built(parent);
                     w.Dialog->setObjectName(QStringLiteral("x"));
                     return w;
                 }}};
    EditorRow b = Row("B");
    InstallEditors({a, b});
    const std::vector<EditorState> states = EditorStates(a);
    ASSERT_EQ(states.size(), 2u);
    // The empty key gives the bare row name; any other key is joined to the row name with a dot.
    EXPECT_EQ(EditorStateName(a, states[0]), "A");
    EXPECT_EQ(EditorStateName(a, states[1]), "A.x");
    for (const char* name : {"A", "A.x", "B"}) {
        SCOPED_TRACE(name);
        const std::optional<EditorFactory> build = FindEditorState(name);
        ASSERT_TRUE(build.has_value());
        EXPECT_EQ((*build)(nullptr).Dialog->objectName(), std::string_view(name) == "A.x" ? "x" : "plain");
    }
    // "A." has an empty key after the dot, "B.x" names a key that row B lacks, and "x" is a key
    // with no row name, so none of them is found.
    for (const char* name : {"", "C", "A.", "A.y", "B.x", "x"}) EXPECT_FALSE(FindEditorState(name).has_value()) << name;
}

}  // namespace
}  // namespace k26::test
