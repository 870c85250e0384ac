#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

/// An entry of a brace tree: a branch with the entries of its level, or a leaf, which has none.
struct TreeNode {
    std::string key;
    bool isLeaf = false;
    /// Ordered by key; of equal keys only the last is kept.
    std::vector<TreeNode> entries;
};

namespace TreeParser {

/// The top level of a text such as "a{b`c}": "{" opens a branch, "`" ends a leaf, "}" ends a leaf and its level.
/// What is nested unreasonably deep is read past and not kept.
std::vector<TreeNode> parseTreeData(std::string_view pdata);

} // namespace TreeParser
} // namespace kestrova
