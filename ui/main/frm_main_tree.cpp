// The navigation tree of the main window.
#include <QTimer>
#include <QTreeWidget>

#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "core/texts/message_tables.h"
#include "platform/vb_keys.h"
#include "ui/common/form_language.h"
#include "ui/main/frm_main.h"
#include "ui/main/tree_nodes.h"

namespace k26 {

void FrmMain::BuildTree() {
    tvTreeView = new QTreeWidget(client);
    tvTreeView->setObjectName(QStringLiteral("tvTreeView"));
    tvTreeView->setHeaderHidden(true);
    tvTreeView->setColumnCount(1);
    // The pane is narrow: a small indent leaves the node texts room.
    tvTreeView->setRootIsDecorated(false);
    tvTreeView->setIndentation(12);
    tvTreeView->setSortingEnabled(false);
    tvTreeView->installEventFilter(this);
    connect(tvTreeView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        if (item) tvTreeView_NodeClick(item->data(0, Qt::UserRole).toString());
    });
}

void FrmMain::LoadShowTree() {
    dlgFilter_ = QString::fromStdString(k26::DataFileFilter());
    if (inNodeClick_) {
        // The clicked node is still in use by its own handler.
        treeRebuildPending_ = true;
        return;
    }
    tvTreeView->clear();
    auto* root = new QTreeWidgetItem(tvTreeView);
    root->setText(0, QString::fromStdString(Program().ProductName));
    root->setData(0, Qt::UserRole, QStringLiteral("N0"));
    for (const TreeNode& node : TreeNodesFor(Data().FeatureSwitches)) {
        auto* item = new QTreeWidgetItem(root);
        item->setText(0, QString::fromStdString(TreeNodeText(node)));
        item->setData(0, Qt::UserRole, QString::fromStdString(node.Key));
    }
    root->setExpanded(true);
}

void FrmMain::tvTreeView_NodeClick(const QString& key) {
    inNodeClick_ = true;
    // "N1" is the channel grid, always shown: nothing to open.
    const std::string editor = TreeNodeEditor(key.toStdString());
    if (!editor.empty()) StartEditor(editor);
    inNodeClick_ = false;
    if (treeRebuildPending_) {
        treeRebuildPending_ = false;
        QTimer::singleShot(0, this, [this] { LoadShowTree(); });
    }
}

void FrmMain::tvTreeView_KeyDown(int keyCode, int shift) {
    if (keyCode == 17 && shift == kCtrlMask) RevealFeatureMenus();
}

}  // namespace k26
