#include "ui/main/tree_nodes.h"

#include "core/lang_text.h"

namespace k26 {

std::vector<TreeNode> TreeNodesFor(const FeatureSwitches& f) {
    std::vector<TreeNode> nodes{{"N1", 0}, {"N4", 5021}};
    if (f.DtmfOn != 0) nodes.push_back({"N5", 5023});
    if (f.TwoToneOn != 0) nodes.push_back({"N6", 5024});
    if (f.FiveToneOn != 0) nodes.push_back({"N7", 5025});
    for (const TreeNode& n : {TreeNode{"N10", 2400}, TreeNode{"N11", 2600}, TreeNode{"N12", 5029},
                              TreeNode{"N8", 5804}, TreeNode{"N9", 5028}})
        nodes.push_back(n);
    return nodes;
}

std::string TreeNodeText(const TreeNode& node) {
    return node.TextId == 0 ? std::string("CH") : GetLangText(node.TextId);
}

}  // namespace k26
