/*
 * Builds the tree root's children from the editor registry and maps node keys back to editor
 * names. Both scan Editors() in order and skip rows without a tree key.
 */
#include "ui/main/tree_nodes.h"

#include "core/texts/lang_text.h"
#include "ui/common/editor_registry.h"

namespace k26 {

std::vector<TreeNode> TreeNodesFor(const FeatureSwitches& f) {
    // The channel grid is always shown: its node opens nothing.
    std::vector<TreeNode> nodes{{"N1", 0}};
    for (const EditorRow& row : Editors())
        if (!row.TreeKey.empty() && EditorOffered(row, f)) nodes.push_back({row.TreeKey, row.TreeTextId});
    return nodes;
}

std::string TreeNodeText(const TreeNode& node) {
    return node.TextId == 0 ? std::string("CH") : GetLangText(node.TextId);
}

std::string TreeNodeEditor(const std::string& key) {
    for (const EditorRow& row : Editors())
        if (!row.TreeKey.empty() && row.TreeKey == key) return row.Name;
    return {};
}

}  // namespace k26
