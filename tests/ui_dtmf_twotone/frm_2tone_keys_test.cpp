/*
 * Checks the 2-tone dialog's keyboard handling: Tab and Enter move the focus through each tab's
 * controls and then the buttons, Enter never clicks a button, and Ctrl+X leaves a tone box
 * unchanged. Open chooses the tab before the dialog is shown and waits until it is active, since
 * every check reads QApplication::focusWidget.
 */
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "platform/check_box.h"
#include "platform/flex_grid.h"
#include "platform/list_box.h"
#include "platform/ss_tab.h"
#include "platform/text_box.h"
#include "support/qt/waits.h"
#include "two_tone_fixture.h"
#include "ui/dtmf_twotone/frm_2tone.h"

namespace k26 {
namespace {

class KeysTest : public test::TwoToneTest {
protected:
    // Built after the fixture's new data set.
    void Open(int tab) {
        dialog_ = std::make_unique<Frm2Tone>();
        // Chosen before show, so the focus walk runs over the controls of that tab.
        dialog_->SSTab1->SetTab(tab);
        dialog_->show();
        dialog_->activateWindow();
        ASSERT_TRUE(test::WaitUntilActive(*dialog_));
    }
    std::unique_ptr<Frm2Tone> dialog_;
};

// Enter must move the focus exactly like Tab, and walking from OK to Cancel must not close the
// dialog.
TEST_F(KeysTest, TabAndEnterWalkTheControlsOfEachTabThenTheButtons) {
    for (bool enter : {false, true}) {
        for (int tab : {Frm2Tone::kCodesTab, Frm2Tone::kDecodeTab}) {
            SCOPED_TRACE(std::string(enter ? "Enter" : "Tab") + " on tab " + std::to_string(tab));
            Open(tab);
            std::vector<QWidget*> order;
            if (tab == Frm2Tone::kCodesTab) {
                for (ListBox* list : dialog_->Combo1) order.push_back(list);
                order.push_back(dialog_->Check1);
            } else {
                for (ListBox* list : dialog_->Combo2) order.push_back(list);
                // Only the boxes of the format (A-B) take the focus.
                order.push_back(dialog_->Text2[0]);
                order.push_back(dialog_->Text2[1]);
            }
            order.push_back(dialog_->CommandOK);
            order.push_back(dialog_->CommandCancel);
            // The walk starts on the first control. Each key must then land on the next entry of
            // order.
            order.front()->setFocus(Qt::TabFocusReason);
            for (std::size_t i = 1; i < order.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), enter ? Qt::Key_Return : Qt::Key_Tab);
                EXPECT_EQ(QApplication::focusWidget(), order[i]) << i;
            }
            EXPECT_FALSE(dialog_->IsUnloaded());
        }
    }
}

// With the focus on OK or on Cancel, Return must not click it, so the dialog stays open.
TEST_F(KeysTest, NoButtonTakesEnter) {
    Open(Frm2Tone::kCodesTab);
    for (QPushButton* button : {dialog_->CommandOK, dialog_->CommandCancel}) {
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_FALSE(dialog_->IsUnloaded()) << button->objectName().toStdString();
    }
}

// Ctrl+X leaves the default "321.7" in place, and the box's filter refuses both a letter and é.
TEST_F(KeysTest, ClipboardKeysDoNothingInTheBoxes) {
    Open(Frm2Tone::kDecodeTab);
    dialog_->Text2[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dialog_->Text2[0], Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(dialog_->Text2[0]->Text(), "321.7");
    EXPECT_FALSE(dialog_->Text2[0]->Filter().Accepts(QChar(u'a')));
    EXPECT_FALSE(dialog_->Text2[0]->Filter().Accepts(QChar(0xE9)));
}

}  // namespace
}  // namespace k26
