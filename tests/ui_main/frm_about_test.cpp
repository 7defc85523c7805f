// The About box: its texts in the language of the moment, its keys, and the
// system-information button that has no tool to start here.
#include "ui/main/frm_about.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/texts/lang_text.h"
#include "frm_dialog_fixture.h"
#include "support/qt/waits.h"

namespace k26::test {
namespace {

// Runs each About-box test with the dialog fixture's recorded services, whose message and modal
// logs are read in the checks below.
class FrmAboutTest : public FrmDialogFixture {};

// Turns a language text id into a QString for comparing with widget texts.
QString Lang(int id) { return QString::fromStdString(GetLangText(id)); }

TEST_F(FrmAboutTest, EachBoxShowsTheTextsOfTheLanguageAtItsLoad) {
    QString firstCaption;
    // The order 1, 2, 1 shows that each box reads the texts at its own construction: the last box
    // must show language 1 again.
    for (int language : {1, 2, 1}) {
        UseLanguage(language);
        FrmAbout box;
        SCOPED_TRACE(language);
        EXPECT_EQ(box.objectName(), QStringLiteral("frmAbout"));
        EXPECT_EQ(box.windowTitle(), Lang(5052));
        EXPECT_EQ(box.lblTitle->text(), QStringLiteral("K_26"));
        EXPECT_EQ(box.lblVersion->text(), Lang(2200) + QStringLiteral(" 1.0.4"));
        EXPECT_EQ(box.lblDescription->text(), Lang(2101));
        EXPECT_EQ(box.lblDisclaimer->text(), Lang(2100));
        EXPECT_EQ(box.cmdOK->text(), Lang(101));
        EXPECT_EQ(box.cmdSysInfo->text(), Lang(1036));
        // The first box's title in language 1 is kept, so the language 2 box can be checked
        // against it.
        if (language == 1 && firstCaption.isEmpty()) firstCaption = box.windowTitle();
        if (language == 2) {
            EXPECT_NE(box.windowTitle(), firstCaption);  // the language files differ
        }
    }
    EXPECT_EQ(VersionText(), "1.0.4");
}

TEST_F(FrmAboutTest, SystemInformationSaysItIsUnavailableAndTheBoxStays) {
    for (int language : {1, 2}) {
        UseLanguage(language);
        // Cleared for each language, so the size check counts only the message raised by this
        // box's click.
        services_.messages.asked.clear();
        FrmAbout box;
        box.cmdSysInfo->click();
        ASSERT_EQ(services_.messages.asked.size(), 1u);
        // The same literal is expected in both languages.
        EXPECT_EQ(services_.messages.asked[0].text, QStringLiteral("此时系统信息不可用"));
        EXPECT_EQ(services_.messages.asked[0].buttons, MsgButtons::Ok);
        EXPECT_FALSE(box.IsUnloaded());
    }
}

class FrmAboutKeys : public FrmAboutTest {
protected:
    // Waits until the box is the active window, so key clicks reach its default and cancel
    // handling.
    void Show(FrmAbout& box) {
        box.show();
        box.activateWindow();
        ASSERT_TRUE(WaitUntilActive(box));
    }
};

TEST_F(FrmAboutKeys, EnterAndEscCloseItLikeOk) {
    // Return, keypad Enter and Escape each close the box just as OK does.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        FrmAbout box;
        Show(box);
        QTest::keyClick(&box, key);
        EXPECT_TRUE(box.IsUnloaded()) << key;
        EXPECT_TRUE(box.isHidden()) << key;
    }
    FrmAbout box;
    Show(box);
    box.cmdOK->click();
    EXPECT_TRUE(box.IsUnloaded());
    // A plain OK raises no message, unlike the system-information button.
    EXPECT_TRUE(services_.messages.asked.empty());
}

TEST_F(FrmAboutKeys, EnterOnTheFocusedSystemInformationButtonPressesIt) {
    FrmAbout box;
    Show(box);
    box.cmdSysInfo->setFocus();
    // With the button focused, Return presses that button instead of closing the box through the
    // default OK.
    QTest::keyClick(box.cmdSysInfo, Qt::Key_Return);
    EXPECT_EQ(services_.messages.asked.size(), 1u);
    EXPECT_FALSE(box.IsUnloaded());
}

TEST_F(FrmAboutKeys, TheHelpCommandShowsItModally) {
    // The queued action clicks OK when the modal box appears. leftOpen being 0 then shows that
    // ShowAboutBox's dialog closed.
    services_.modal.actions.push_back([](QDialog& d) { dynamic_cast<FrmAbout&>(d).cmdOK->click(); });
    ShowAboutBox();
    EXPECT_EQ(services_.modal.shown, QStringList{QStringLiteral("frmAbout")});
    EXPECT_EQ(services_.modal.leftOpen, 0);
}

}  // namespace
}  // namespace k26::test
