/*
 * Checks the Dialog base through SampleDialog, built fresh in each test. The constructor is the
 * load and leaves the dialog hidden. Enter moves focus without pressing any button, and Escape
 * rejects unless SetRejectIgnored is on. RunModal returns once the dialog closes, even when that
 * happens before or during the show. ShowModal and OpenModal hand the shown dialog to
 * ScriptedServices actions and record its name. The size is fixed to the layout, whether the
 * dialog is sized in twips or by its layout.
 */
#include "platform/dialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "support/qt/ui_test_fixture.h"
#include "support/qt/waits.h"

#include "platform/check_box.h"
#include "platform/twips.h"
#include "platform/list_box.h"
#include "platform/text_box.h"
#include "support/qt/scripted_services.h"

namespace k26 {
namespace {

// A dialog as the editors build them: a box, a list, a check box, OK and
// Cancel; the constructor is the load and shows nothing.
class SampleDialog : public Dialog {
public:
    // With unloadWhileLoading the dialog is closed inside its own constructor, so a later RunModal
    // meets a dialog that is already finished before it is shown.
    explicit SampleDialog(bool unloadWhileLoading = false) {
        setObjectName(QStringLiteral("SampleDialog"));
        auto* layout = new QVBoxLayout(this);
        box = new TextBox(this);
        list = new ListBox(this);
        list->SetItems({QStringLiteral("a"), QStringLiteral("b")});
        check = new CheckBox(QStringLiteral("tick"), this);
        ok = new QPushButton(QStringLiteral("OK"), this);
        cancel = new QPushButton(QStringLiteral("Cancel"), this);
        // Box, list, check, OK, Cancel is the order in which EnterMovesOnAndPressesNoButton
        // expects focus to travel.
        for (QWidget* w : std::initializer_list<QWidget*>{box, list, check, ok, cancel}) layout->addWidget(w);
        connect(ok, &QPushButton::clicked, this, [this] {
            // The count lets a test tell whether Enter pressed OK or only moved focus past it.
            ++okClicks;
            Unload(QDialog::Accepted);
        });
        connect(cancel, &QPushButton::clicked, this, [this] { Unload(); });
        // Accepted is the result UnloadBeforeTheShowDoesNotWaitForEver expects RunModal to return.
        if (unloadWhileLoading) Unload(QDialog::Accepted);
    }

    TextBox* box;
    ListBox* list;
    CheckBox* check;
    QPushButton* ok;
    QPushButton* cancel;
    int okClicks = 0;
};

using DialogLoad = test::UiTest;
using DialogModal = test::UiTest;

TEST_F(DialogLoad, BuiltHiddenWithItsControlsReadable) {
    SampleDialog dialog;
    EXPECT_TRUE(dialog.isHidden());
    EXPECT_FALSE(dialog.box->isHidden());  // "shown" as far as the dialog goes
    EXPECT_FALSE(dialog.box->isVisible());  // which isVisible() cannot tell yet
    dialog.box->SetText(QStringLiteral("145.50000"));
    dialog.list->SetListIndex(1);
    EXPECT_EQ(dialog.box->Text(), QStringLiteral("145.50000"));
    EXPECT_EQ(dialog.list->Text(), QStringLiteral("b"));
    // Without WA_DeleteOnClose, Qt does not delete the dialog when it closes, so a dialog held on
    // the stack outlives its own Unload.
    EXPECT_FALSE(dialog.testAttribute(Qt::WA_DeleteOnClose));
}

class DialogKeys : public test::UiTest {
protected:
    void SetUp() override {
        dialog.show();
        dialog.activateWindow();
        // Key clicks only reach a window that is active, so every DialogKeys test waits for
        // activation before it sends keys.
        ASSERT_TRUE(test::WaitUntilActive(dialog));
    }
    SampleDialog dialog;
};

TEST_F(DialogKeys, EnterMovesOnAndPressesNoButton) {
    for (QPushButton* b : {dialog.ok, dialog.cancel}) {
        EXPECT_FALSE(b->autoDefault());
        EXPECT_FALSE(b->isDefault());
    }
    dialog.box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(dialog.box, Qt::Key_Return);
    EXPECT_TRUE(dialog.list->hasFocus());
    QTest::keyClick(dialog.list, Qt::Key_Return);
    EXPECT_TRUE(dialog.check->hasFocus());
    QTest::keyClick(dialog.check, Qt::Key_Return);
    EXPECT_TRUE(dialog.ok->hasFocus());
    QTest::keyClick(dialog.ok, Qt::Key_Return);  // focused OK: still only a move
    EXPECT_TRUE(dialog.cancel->hasFocus());
    EXPECT_EQ(dialog.okClicks, 0);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(DialogKeys, EscapeRejectsUnlessIgnored) {
    // The same key is sent twice. Ignored, it leaves the dialog open and loaded; otherwise it
    // hides the dialog, unloads it and sets the result to Rejected.
    dialog.SetRejectIgnored(true);
    QTest::keyClick(dialog.box, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.IsUnloaded());
    dialog.SetRejectIgnored(false);
    QTest::keyClick(dialog.box, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.IsUnloaded());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(DialogModal, ShowReturnsWhenTheDialogCloses) {
    SampleDialog dialog;
    test::Watchdog(dialog);
    // A zero-delay timer fires only once RunModal's event loop is running, so the click lands on a
    // dialog that is already shown.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.ok->click(); });
    EXPECT_EQ(RunModal(dialog), QDialog::Accepted);
    EXPECT_TRUE(dialog.isHidden());
}

TEST_F(DialogModal, UnloadBeforeTheShowDoesNotWaitForEver) {
    SampleDialog unloadedInLoad(true);
    test::Watchdog(unloadedInLoad);
    EXPECT_EQ(RunModal(unloadedInLoad), QDialog::Accepted);
    EXPECT_TRUE(unloadedInLoad.isHidden());

    // A plain QDialog closed while it is being shown.
    QDialog plain;
    test::Watchdog(plain);
    struct CloseOnShow : QObject {
        bool eventFilter(QObject* o, QEvent* e) override {
            // done(7) is called from the Show event, before the modal loop starts. Returning false
            // lets the show go on, and RunModal must still come back with 7.
            if (e->type() == QEvent::Show) static_cast<QDialog*>(o)->done(7);
            return false;
        }
    } closer;
    plain.installEventFilter(&closer);
    EXPECT_EQ(RunModal(plain), 7);
}

TEST_F(DialogModal, ScriptedShowActsOnTheShownDialog) {
    test::ScriptedServices services;
    bool wasShown = false;
    // The action is handed the dialog while it is shown. Clicking OK inside it ends the show with
    // Accepted, and the typed text stays readable afterwards.
    services.modal.actions.push_back([&](QDialog& d) {
        auto& dialog = dynamic_cast<SampleDialog&>(d);
        wasShown = dialog.isVisible();
        dialog.box->SetText(QStringLiteral("12"));
        dialog.ok->click();
    });
    SampleDialog dialog;
    EXPECT_EQ(ShowModal(dialog), QDialog::Accepted);
    EXPECT_TRUE(wasShown);
    EXPECT_EQ(dialog.box->Text(), QStringLiteral("12"));
    EXPECT_TRUE(dialog.isHidden());
    ASSERT_EQ(services.modal.shown.size(), 1);
    EXPECT_EQ(services.modal.shown[0], QStringLiteral("SampleDialog"));
    EXPECT_EQ(services.modal.leftOpen, 0);

    // OpenModal builds, shows and destroys; an action that leaves the
    // dialog open ends the show all the same.
    services.modal.actions.push_back([](QDialog&) {});
    EXPECT_EQ(OpenModal<SampleDialog>(), QDialog::Rejected);
    EXPECT_EQ(services.modal.leftOpen, 1);
    EXPECT_EQ(services.modal.shown.size(), 2);
}

}  // namespace
}  // namespace k26

namespace k26 {
namespace {

using DialogSize = test::UiTest;

// Dialogs are as large as their layout: the user can neither shrink one (OK
// and Cancel would go) nor enlarge it.
TEST_F(DialogSize, ADialogKeepsTheSizeOfItsLayout) {
    const struct {
        const char* name;
        bool twips;  // sized in twips, else by its layout
    } cases[] = {{"sized in twips", true}, {"laid out", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SampleDialog dialog;
        // 4800 by 3000 twips must turn into exactly TwipsToPixelsX(4800) by TwipsToPixelsY(3000)
        // pixels of dialog size.
        if (c.twips) dialog.SetClientSizeTwips(4800, 3000);
        dialog.show();
        ASSERT_TRUE(test::WaitUntilExposed(dialog));
        const QSize size = dialog.size();
        if (c.twips) {
            EXPECT_EQ(size, QSize(TwipsToPixelsX(4800), TwipsToPixelsY(3000)));
        }
        // Minimum and maximum equal to the shown size pin the dialog, so both resize calls below
        // leave the size unchanged.
        EXPECT_EQ(dialog.minimumSize(), size);
        EXPECT_EQ(dialog.maximumSize(), size);
        dialog.resize(size / 2);
        EXPECT_EQ(dialog.size(), size);
        dialog.resize(size * 2);
        EXPECT_EQ(dialog.size(), size);
        // Both buttons must lie inside the fixed rectangle, so the chosen size never cuts off OK
        // or Cancel.
        EXPECT_TRUE(dialog.rect().contains(dialog.ok->geometry()));
        EXPECT_TRUE(dialog.rect().contains(dialog.cancel->geometry()));
    }
}

}  // namespace
}  // namespace k26
