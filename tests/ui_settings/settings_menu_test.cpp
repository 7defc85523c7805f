// The main window opens the option, key and alarm dialogs from its Edit menu
// and its tree, and rebuilds its tree after the option dialog's OK.
#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>

#include "settings_fixture.h"
#include "ui/main/frm_main.h"
#include "ui/settings/frm_alert.h"
#include "ui/settings/frm_key_set.h"
#include "ui/settings/frm_option.h"

namespace k26 {
namespace {

// Drives the main window's Edit menu actions and tree nodes for the option, key and alarm dialogs.
// Each modal the window opens is handled by an action queued on the fake modal service, which also
// records the dialog's name. Cancel clicks the dialog's CommandCancel button when it has one.
// SetUp builds a fresh FrmMain after the fixture's new data, and TearDown destroys it before the
// fixture tears down.
class SettingsMenus : public test::SettingsDialogTest {
protected:
    void SetUp() override {
        SettingsDialogTest::SetUp();
        window_ = std::make_unique<FrmMain>();
    }
    void TearDown() override {
        window_.reset();
        SettingsDialogTest::TearDown();
    }
    static void Cancel(QDialog& d) {
        if (auto* b = d.findChild<QPushButton*>(QStringLiteral("CommandCancel"))) b->click();
    }
    std::unique_ptr<FrmMain> window_;
};

TEST_F(SettingsMenus, EditMenuItemsAndTreeNodesOpenTheirDialogs) {
    const struct {
        QAction* item;
        const char* node;
        const char* dialog;
    } cases[] = {
        {window_->EditorItem("FrmOption"), "N4", "FrmOption"},
        {window_->EditorItem("FrmKeySet"), "N12", "FrmKeySet"},
        {window_->EditorItem("FrmAlert"), "N11", "FrmAlert"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        // Cleared for each case, so that the check below sees just this case's two opens.
        services_.modal.shown.clear();
        ASSERT_NE(c.item, nullptr);
        EXPECT_TRUE(c.item->isVisible());
        // One queued action for each expected modal: this one for the menu item, the next for the
        // tree node.
        services_.modal.actions.push_back(Cancel);
        c.item->trigger();
        services_.modal.actions.push_back(Cancel);
        window_->tvTreeView_NodeClick(QString::fromLatin1(c.node));
        EXPECT_EQ(services_.modal.shown, (QStringList{c.dialog, c.dialog}));
    }
}

TEST_F(SettingsMenus, OptionOkFromTheTreeRebuildsTheTreeOnceTheDialogHasClosed) {
    // A mark that only the old tree carries.
    window_->tvTreeView->topLevelItem(0)->setText(0, QStringLiteral("old tree"));
    auto rootText = [this] {
        QTreeWidgetItem* root = window_->tvTreeView->topLevelItem(0);
        return root ? root->text(0) : QString();
    };
    bool treeUntouchedWhileOpen = false;
    // Clicks OK, then notes whether the tree still carries the mark while the dialog's modal call
    // has not yet returned.
    services_.modal.actions.push_back([&](QDialog& d) {
        d.findChild<QPushButton*>(QStringLiteral("CommandOK"))->click();
        treeUntouchedWhileOpen = rootText() == "old tree";
    });
    window_->tvTreeView_NodeClick(QStringLiteral("N4"));
    EXPECT_TRUE(treeUntouchedWhileOpen);
    // The rebuild is expected only after queued events run, once the dialog has closed.
    QCoreApplication::processEvents();
    QTreeWidgetItem* root = window_->tvTreeView->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(rootText(), "K-26");  // rebuilt
    EXPECT_TRUE(root->isExpanded());
}

}  // namespace
}  // namespace k26
