/*
 * Tests that LoadFormLanguage turns numeric ids found on a form into texts of the current
 * language. The ids come from tags, from a designed caption, from tool tips and from per-tab
 * property lists. It checks that the ids survive the first relabel, so a second load after
 * UseLanguage relabels again. It also checks the shared OK/Cancel/Close/Help captions, which are
 * chosen by object name. HookTextBox is checked to keep right-button presses and context-menu
 * requests from a line edit until UnhookTextBox.
 */
#include "ui/common/form_language.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QWidget>

#include "core/state/program_state.h"
#include "core/texts/lang_text.h"
#include "ui_fixture.h"

namespace k26 {
namespace {

// A form as a designer leaves it: ids in tags, in a menu caption and in
// tool tips.
struct DesignedForm {
    QWidget form;
    QMenuBar* bar = new QMenuBar(&form);
    QMenu* menu = new QMenu(QStringLiteral("1030"), bar);  // id as the designed caption
    QAction* item = menu->addAction(QStringLiteral("1032"));
    QAction* tagged = menu->addAction(QStringLiteral("designed"));
    QLabel* label = new QLabel(QStringLiteral("label"), &form);
    QPushButton* button = new QPushButton(QStringLiteral("button"), &form);
    QPushButton* zeroTag = new QPushButton(QStringLiteral("zero"), &form);
    QPushButton* noTag = new QPushButton(QStringLiteral("none"), &form);
    QPushButton* wordTag = new QPushButton(QStringLiteral("word"), &form);
    QToolBar* toolbar = new QToolBar(&form);
    // An empty caption: only the tool tip id 1041 is relabelled here.
    QAction* tool = toolbar->addAction(QStringLiteral(""));
    QTabBar* tabs = new QTabBar(&form);

    DesignedForm() {
        bar->addMenu(menu);
        SetTag(&form, 1503);
        SetTag(tagged, 1031);
        SetTag(label, 1101);
        SetTag(button, QStringLiteral("102 cancel"));  // leading digits count
        SetTag(zeroTag, QStringLiteral("0"));
        SetTag(wordTag, QStringLiteral("abc"));
        button->setToolTip(QStringLiteral("1002"));
        tool->setToolTip(QStringLiteral("1041"));
        tabs->addTab(QStringLiteral("a"));
        tabs->addTab(QStringLiteral("b"));
        // Tab ids go by index: "1501" relabels tab 0, while "x" gives no id, so tab 1 keeps "b".
        tabs->setProperty(kTabTagsProperty, QStringList{QStringLiteral("1501"), QStringLiteral("x")});
        // The empty entry leaves tab 1's tool tip alone; only tab 0's tool tip gets id 1001.
        tabs->setProperty(kTabToolTipTagsProperty, QStringList{QStringLiteral("1001"), QString()});
    }
};

class FormLanguage : public test::UiFixture {};

TEST_F(FormLanguage, RelabelsFromTheIdsAndAgainAfterASwitch) {
    DesignedForm d;
    LoadFormLanguage(&d.form);
    EXPECT_EQ(d.form.windowTitle(), "Language");
    EXPECT_EQ(d.form.font().family(), "DejaVu Sans");
    EXPECT_EQ(d.form.font().pointSize(), 9);
    EXPECT_EQ(d.menu->title(), "&Settings");
    EXPECT_EQ(Tag(d.menu), "1030");
    EXPECT_EQ(d.item->text(), "&Language...");
    EXPECT_EQ(Tag(d.item), "1032");
    EXPECT_EQ(d.tagged->text(), "Serial &Port...");
    EXPECT_EQ(d.label->text(), "RX Freq");
    EXPECT_EQ(d.button->text(), "&Cancel");
    EXPECT_EQ(d.button->toolTip(), "Open...");
    EXPECT_EQ(d.tool->toolTip(), "Read from Radio");
    EXPECT_EQ(d.tabs->tabText(0), "English");
    EXPECT_EQ(d.tabs->tabText(1), "b");
    EXPECT_EQ(d.tabs->tabToolTip(0), "New");
    // Tags that give no id leave the designed caption.
    EXPECT_EQ(d.zeroTag->text(), "zero");
    EXPECT_EQ(d.noTag->text(), "none");
    EXPECT_EQ(d.wordTag->text(), "word");

    // After the switch the captions hold texts rather than ids, so this second load works only
    // because the first one kept the ids.
    UseLanguage(2);
    LoadFormLanguage(&d.form);
    EXPECT_EQ(d.form.windowTitle(), "语言");
    EXPECT_EQ(d.form.font().family(), "WenQuanYi Micro Hei");
    // Language 2 texts are compared with GetLangText itself rather than literals, wherever the
    // test does not spell them out.
    EXPECT_EQ(d.menu->title(), QString::fromStdString(GetLangText(1030)));
    EXPECT_EQ(d.item->text(), QString::fromStdString(GetLangText(1032)));
    EXPECT_EQ(d.label->text(), "接收频率");
    // Tool tips follow the switch too: their ids are kept.
    EXPECT_EQ(d.button->toolTip(), LangToolTip(1002));
    // Guards against the tool tip still holding the language 1 text, in case LangToolTip happened
    // to return the old value.
    EXPECT_NE(d.button->toolTip(), "Open...");
    EXPECT_EQ(d.tool->toolTip(), LangToolTip(1041));
    EXPECT_EQ(d.tabs->tabToolTip(0), LangToolTip(1001));
    EXPECT_EQ(d.zeroTag->text(), "zero");
}

// A language file that cannot be read blanks the caption instead of keeping the designed one.
TEST_F(FormLanguage, AMissingTextGivesAnEmptyCaption) {
    QWidget form;
    auto* label = new QLabel(QStringLiteral("designed"), &form);
    SetTag(label, 1101);
    Program().LanguageFilePath = "language/missing.ini";
    LoadFormLanguage(&form);
    EXPECT_EQ(label->text(), "");
}

// These buttons carry no tags; their captions are found by the object names CommandOK,
// CommandCancel, CommandClose and CommandHelp.
TEST_F(FormLanguage, SharedButtonCaptionsByName) {
    QWidget form;
    auto* ok = new QPushButton(&form);
    ok->setObjectName(QStringLiteral("CommandOK"));
    auto* cancel = new QPushButton(&form);
    cancel->setObjectName(QStringLiteral("CommandCancel"));
    auto* close = new QPushButton(&form);
    close->setObjectName(QStringLiteral("CommandClose"));
    auto* help = new QPushButton(&form);
    help->setObjectName(QStringLiteral("CommandHelp"));
    SetOkCancelCaptions(&form);
    SetCloseHelpCaptions(&form);
    EXPECT_EQ(ok->text(), "&OK");
    EXPECT_EQ(cancel->text(), "&Cancel");
    EXPECT_EQ(close->text(), "&Close");
    EXPECT_EQ(help->text(), "&Help");
    UseLanguage(2);
    // Only SetCloseHelpCaptions is re-run after the switch, so only Close and Help are checked in
    // language 2.
    SetCloseHelpCaptions(&form);
    EXPECT_EQ(close->text(), "关闭(&C)");
    EXPECT_EQ(help->text(), "帮助(&H)");
}

// Counts the presses that reach the box itself.
class CountingBox : public QLineEdit {
public:
    // Counters of the events that get past the hook to the widget's own handlers.
    int rightPresses = 0;
    int leftPresses = 0;
    int menus = 0;

protected:
    // Counts by button, then hands the press to QLineEdit so a left click still focuses the box
    // and places the cursor.
    void mousePressEvent(QMouseEvent* e) override {
        (e->button() == Qt::RightButton ? rightPresses : leftPresses)++;
        QLineEdit::mousePressEvent(e);
    }
    // Counts without calling the base, so no real menu opens during the test.
    void contextMenuEvent(QContextMenuEvent*) override { ++menus; }
};

TEST_F(FormLanguage, AHookedBoxNeverSeesTheRightButton) {
    CountingBox box;
    box.show();
    // Hooking returns 0 both times; a second hook must not stack a second filter.
    EXPECT_EQ(HookTextBox(&box), 0);
    EXPECT_EQ(HookTextBox(&box), 0);  // once is enough; twice changes nothing
    EXPECT_TRUE(IsTextBoxHooked(&box));
    QTest::mouseClick(&box, Qt::RightButton);
    // The context-menu request is sent directly, because a synthetic right click alone is not
    // relied on to produce one.
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(2, 2), box.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&box, &request);
    EXPECT_EQ(box.rightPresses, 0);
    EXPECT_EQ(box.menus, 0);
    // Left clicks and typing must still reach the box while it is hooked.
    QTest::mouseClick(&box, Qt::LeftButton);
    QTest::keyClicks(&box, "ab");
    EXPECT_EQ(box.leftPresses, 1);
    EXPECT_EQ(box.text(), "ab");

    // After unhooking, the same right click and request each arrive exactly once.
    EXPECT_EQ(UnhookTextBox(&box), 0);
    EXPECT_FALSE(IsTextBoxHooked(&box));
    QTest::mouseClick(&box, Qt::RightButton);
    QApplication::sendEvent(&box, &request);
    EXPECT_EQ(box.rightPresses, 1);
    EXPECT_EQ(box.menus, 1);
}

}  // namespace
}  // namespace k26
