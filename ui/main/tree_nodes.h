#pragma once
// The children of the navigation tree's root, in their order on screen: the
// channel grid's node, then the nodes of the editor registry that the
// feature switches offer.
#include <string>
#include <vector>

#include "core/state/feature_switches.h"

namespace k26 {

struct TreeNode {
    std::string Key;  // "N1", "N4", ...
    int TextId = 0;   // 0: the node's text is "CH" in every language
};

std::vector<TreeNode> TreeNodesFor(const FeatureSwitches& switches);

// The node's text in the current language.
std::string TreeNodeText(const TreeNode& node);

// The editor row of the node with `key`; empty for the channel grid's node
// and for a key no row has, whatever the switches.
std::string TreeNodeEditor(const std::string& key);

}  // namespace k26
