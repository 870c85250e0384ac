/*
 * Reads brace-delimited text into a tree in one pass, without recursion. The `open` stack holds
 * the branches not yet closed, with the top level at the bottom; closeBranch moves a finished
 * branch into the one below it. Each level is sorted and freed of duplicate keys when it closes.
 */
#include "common/utils/TreeParser.h"

#include <algorithm>
#include <utility>

namespace kestrova::TreeParser {
namespace {

/// Copying and destroying a tree recurse, so its depth is bounded.
constexpr std::size_t MAX_DEPTH = 100;

std::vector<TreeNode> lastOfEachKey(std::vector<TreeNode> entries) {
    // Reversing first makes the stable sort put the last of equal keys in front, which is the one
    // that unique keeps.
    std::ranges::reverse(entries);
    std::ranges::stable_sort(entries, {}, &TreeNode::key);
    const auto sameKey = [](const TreeNode& a, const TreeNode& b) { return a.key == b.key; };
    entries.erase(std::unique(entries.begin(), entries.end(), sameKey), entries.end());
    return entries;
}

void closeBranch(std::vector<TreeNode>& open) {
    TreeNode branch = std::move(open.back());
    open.pop_back();
    branch.entries = lastOfEachKey(std::move(branch.entries));
    if (open.size() <= MAX_DEPTH)
        open.back().entries.push_back(std::move(branch));
}

} // namespace

std::vector<TreeNode> parseTreeData(std::string_view pdata) {
    std::vector<TreeNode> open(1);
    std::string key;
    char previous = '\0';
    for (const char c : pdata) {
        // A "{" directly behind a "}" opens nothing; it belongs to the next key.
        if (c == '{' && previous != '}')
            open.push_back({.key = std::exchange(key, {})});
        else if (c == '`' || c == '}')
            open.back().entries.push_back({.key = std::exchange(key, {}), .isLeaf = true});
        else
            key += c;

        // A "}" with no branch open ends the parse, after its leaf has been added.
        if (c == '}' && open.size() == 1)
            break;
        if (c == '}')
            closeBranch(open);
        previous = c;
    }
    // Branches still open at the end of the text are closed as if their "}" had come.
    while (open.size() > 1)
        closeBranch(open);
    return lastOfEachKey(std::move(open.front().entries));
}

} // namespace kestrova::TreeParser
