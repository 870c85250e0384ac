/*
 * Checks the small helpers that other code builds on: the tree parser, text and list functions,
 * the object pool and stored function calls. Most tests are tables of inputs and results that pin
 * down edge cases, such as empty texts, limits of zero and repeated keys. The parser is also run
 * on a small stack with very deep input, and the function objects are driven by events from a real
 * dispatcher.
 */
#include "common/utils/FunctionObject.h"
#include "common/utils/Pool.h"
#include "common/utils/Str.h"
#include "common/utils/TreeParser.h"
#include "common/utils/Vec.h"

#include <QThread>
#include <gmock/gmock.h>

#include <climits>

namespace kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes a tree as text, so that a case can state its result in one string: a leaf is <key> and a
// branch is key(entries). It recurses once per level, which rules it out for the very deep trees
// below.
std::string outline(const std::vector<TreeNode>& level) {
    std::string text;
    for (const TreeNode& node : level)
        text += node.isLeaf ? "<" + node.key + ">" : node.key + "(" + outline(node.entries) + ")";
    return text;
}

TEST(TreeParser, ReadsBranchesAndLeaves) {
    // A backquote ends a leaf, and text after the last separator is dropped, as is the "b" of the
    // unclosed "a{b". A closing brace at the top level ends the parse, so "a}b`" yields just <a>.
    // When a key comes twice, the later entry replaces the earlier, whether leaf or branch. An
    // empty key comes out ahead of its siblings, even when it was read last. Blanks belong to the
    // key.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"no separators", ""},
        {"a`b`cut off", "<a><b>"},
        {"a{b`c}", "a(<b><c>)"},
        {"a{b`c`}", "a(<><b><c>)"},
        {"a{b}c{d}", "a(<b>)c(<d>)"},
        {"a{b}`c{d}", "<>a(<b>)c(<d>)"},
        {"a{b{c}}", "a(<>b(<c>))"},
        {"a{b}{c}d`", "a(<b>)<{c>"},
        {"a{b", "a()"},
        {"a}b`", "<a>"},
        {"a`a{b}", "a(<b>)"},
        {"a{b}a`", "<a>"},
        {" a `", "< a >"},
    };
    for (const auto& [text, tree] : cases)
        EXPECT_EQ(outline(TreeParser::parseTreeData(text)), tree) << text;
}

/// Runs `work` on a stack far smaller than a desktop's main thread has, as a phone's may be.
void onASmallStack(const std::function<void()>& work) {
    constexpr unsigned stackSize = 256 * 1024;
    const std::unique_ptr<QThread> thread{QThread::create(work)};
    // The size has an effect only if it is set before the thread starts.
    thread->setStackSize(stackSize);
    thread->start();
    // The work refers to locals of the caller, and a QThread must not be destroyed while it runs,
    // so this waits for the end.
    thread->wait();
}

TEST(TreeParser, SurvivesTheDeepestTreeThatAFrameCanHold) {
    std::size_t deepest = 0;
    std::vector<TreeNode> tree;
    onASmallStack([&] {
        // The parsed tree is a temporary that dies on the small stack too, so this covers taking
        // down 65535 nested levels as well as building them.
        deepest = TreeParser::parseTreeData(std::string(65535, '{')).size();
        tree = TreeParser::parseTreeData("a" + std::string(32000, '{') + std::string(32000, '}') + "b{c}");
    });
    EXPECT_EQ(deepest, 1U);
    ASSERT_EQ(tree.size(), 2U);
    // The second branch shows that the parser found its way back to the top after 32000 closing
    // braces. The first is too deep to outline.
    EXPECT_EQ(outline(tree[1].entries), "<c>");
}

TEST(Str, EditsTexts) {
    // Replaced text is not searched again, or "." to ".." would never end. Padding adds whole
    // fillers, so "abc" padded with "xy" to 4 becomes 5 long. Widths count characters, not bytes:
    // "é" takes two bytes but still gets two dots to reach 3. With two-sided padding both sides
    // get the same number, so a width of 6 gives "<<a>>", which is 5 long.
    const std::pair<std::string, const char*> cases[] = {
        {Str::replace("a.b..", ".", ".."), "a..b...."},
        {Str::replace("abc", "", "x"), "abc"},
        {Str::trim("\t é b\n"), "é b"},
        {Str::trim(" \n"), ""},
        {Str::padFront("abc", "xy", 4), "xyabc"},
        {Str::padEnd("é", ".", 3), "é.."},
        {Str::padEnd("abc", "", 9), "abc"},
        {Str::pad("a", "<", ">", 6), "<<a>>"},
        {std::string{Str::first("שלום!", 4)}, "שלום"},
        {Str::join(std::vector{1, 2}, "(", ")"), "(1)(2)"},
        {Str::separated(Str::split(",a,,", ','), "|"), "|a||"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Str, WritesOrdinals) {
    std::vector<std::string> ordinals;
    // Zero gives an empty text, hence the leading blank in the result. Signs are dropped, and
    // INT_MIN is included because its magnitude does not fit into an int. 11, 13 and 111 take "th"
    // in spite of their last digit.
    for (const int position : {0, 1, -2, 3, 4, 11, 13, 21, 111, INT_MIN})
        ordinals.push_back(Str::formatPosition(position));
    EXPECT_EQ(Str::separated(ordinals, " "), " 1st 2nd 3rd 4th 11th 13th 21st 111th 2147483648th");
}

TEST(Lists, AreSearchedFromTheEndAndIndexedFromTheStart) {
    const std::vector numbers{1, 2, 3, 5};
    const auto parity = [](int number) { return number % 2; };
    // A limit of 0 means no limit here, and matches are listed from the end.
    EXPECT_THAT(Arr::filter(numbers, parity, 1, 0), ElementsAre(5, 3, 1));
    EXPECT_THAT(Arr::filter(numbers, parity, 1, 2), ElementsAre(5, 3));
    // The same 0 gives a single match in Vec, unlike in Arr.
    EXPECT_THAT(Vec::filter(numbers, parity, 1, 0), ElementsAre(5));
    EXPECT_THAT(Vec::some(numbers, 2), ElementsAre(2));
    // The last argument is where the search starts: index 1 holds 2, which is even, so the first
    // odd number is found at index 2.
    EXPECT_EQ(Vec::indexOf(numbers, parity, 1, 1), 2);
    EXPECT_EQ(Vec::indexOf(numbers, parity, 0, 2), -1);
    EXPECT_FALSE(Arr::inRange(numbers, -1) || Arr::inRange(numbers, 4));
}

TEST(Lists, AreBuiltFromRangesAndFromOtherLists) {
    EXPECT_THAT(Arr::range(3, 1), ElementsAre(3, 2, 1));
    EXPECT_THAT(Arr::range(2, 2), IsEmpty());
    // Where Arr gives an empty list, Vec gives no list at all.
    EXPECT_FALSE(Vec::range(2, 2));
    EXPECT_TRUE(Vec::isVector(Arr::NULL_ARRAY<int>) && !Vec::isVector(std::string{}) && !Vec::isVector(1));
    // Three values between the ends make four steps of (8 - 0) / 4 = 2. The start is left out and
    // the end is included.
    EXPECT_THAT(Vec::floatRange(0, 8, 3).value(), ElementsAre(2, 4, 6, 8));
    EXPECT_THAT(Vec::step(Arr::range(0, 6), 3), ElementsAre(0, 3));
    EXPECT_THAT(Vec::step(Arr::range(0, 3), 1, 2), ElementsAre(2, 3));

    const std::vector<int> all = Arr::range(1, 9);
    // Taking 4 of 9 leaves 5, which holds only if no number was drawn twice.
    EXPECT_EQ(Arr::difference(all, Arr::shuffle(all, 4)).size(), 5U);
    EXPECT_THAT(Arr::shuffle(all, 99), testing::UnorderedElementsAreArray(all));
}

TEST(Pool, HandsOutTheLastStoredAndThenNewOnes) {
    Pool<int> pool;
    // Runs on stored and new objects alike: 2 and 1 come out as 12 and 11, and a new zero as 10.
    // The null pointer was not stored, or it would have come out first.
    pool.onGetInstance = [](int& number) { number += 10; };
    pool.setInstance(Pool<int>::construct(1));
    pool.setInstance(Pool<int>::construct(2));
    pool.setInstance(nullptr);
    for (const int expected : {12, 11, 10})
        EXPECT_EQ(*pool.getInstance(), expected);
}

TEST(Pool, HoldsOnlyObjectsOfItsType) {
    Pool<std::exception> pool;
    pool.setInstance(make<std::bad_alloc>());
    // A length of 0 afterwards shows two things: the bad_alloc stored earlier is gone, and the one
    // offered next is turned away.
    pool.setType<std::bad_cast>();
    pool.setInstance(make<std::bad_alloc>());
    EXPECT_EQ(pool.length(), 0U);
    EXPECT_STREQ(pool.getInstance()->what(), std::bad_cast{}.what());
}

TEST(FunctionObject, ListensUntilAOneTimeCall) {
    using Adder = FunctionObject<void(int), int>;
    EventDispatcher source;
    int total = 0;
    Adder adder{[&](int amount) { total += amount; }, 3};
    const auto addedByTwoEvents = [&](Listener listener) {
        // Assigning the new handle ends the previous listening. Otherwise the counts below would
        // include additions by the listeners before them.
        adder.subscription = source.addEventListener("x", std::move(listener));
        source.dispatchEvent(Event{"x"});
        source.dispatchEvent(Event{"x"});
        return std::exchange(total, 0);
    };
    EXPECT_EQ(addedByTwoEvents({&adder, &Adder::listen}), 6);
    // After bindOnce the adder listens no more but still has its action, as the description and
    // the third count show. After listenOnce it has neither.
    EXPECT_EQ(addedByTwoEvents([&] { adder.bindOnce(); }), 3);
    adder.id = "sum";
    EXPECT_EQ(adder.toString(), "[FunctionObject  id=sum action=function scope=null args=3]");
    EXPECT_EQ(addedByTwoEvents({&adder, &Adder::listenOnce}), 3);
    EXPECT_FALSE(adder.action || adder.subscription.active());
}

TEST(FunctionObject, CallsWithItsStoredArgumentsAndMayRunOnce) {
    // Arguments of the call come before the stored ones: 7 - 2 = 5.
    EXPECT_EQ((FunctionObject<int(int, int), int>{std::minus{}, 2}.bind(7)), 5);

    FunctionObject<int(int), int> negated{std::negate{}, 3};
    EXPECT_EQ(negated.executeOnce(), -3);
    // The action is gone after its one run, so the call yields the default value of the return
    // type.
    EXPECT_EQ(negated.execute(), 0);

    EventDispatcher source;
    int total = 0;
    // Raises the event from within its own handler. Unless the listener is removed before the
    // action runs, this would recurse without end.
    const auto addAndRaiseAgain = [&](int amount) {
        total += amount;
        source.dispatchEvent(Event{"x"});
    };
    const Handle once = listenOnce(source, "x", addAndRaiseAgain, 4);
    source.dispatchEvent(Event{"x"});
    EXPECT_EQ(total, 4);
    EXPECT_FALSE(once.active());
}

} // namespace
} // namespace kestrova
