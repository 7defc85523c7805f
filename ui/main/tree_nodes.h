#pragma once
// The children of the navigation tree's root, in their order on screen, as
// the feature switches offer them.
#include <string>
#include <string_view>
#include <vector>

#include "core/feature_switches.h"

namespace k26 {

struct TreeNode {
    std::string_view Key;  // "N1", "N4", ...
    int TextId = 0;        // 0: the node's text is "CH" in every language
};

std::vector<TreeNode> TreeNodesFor(const FeatureSwitches& switches);

// The node's text in the current language.
std::string TreeNodeText(const TreeNode& node);

}  // namespace k26
