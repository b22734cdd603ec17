/*
 * Checks the vector helpers: mapping, searching, taking from the end, appending, looping and
 * trimming. Several tests change the list from inside the callback, which fixes two rules: loops
 * look at the current size on each step, and an item handed to a callback stays usable when the
 * storage moves. Absent lists are passed as null pointers and count as empty, while taking the
 * last item of an empty list throws.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/ListExtension.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Function.h"

namespace {

using namespace LumEngine;
using LumEngine::concurrent::Function;

TEST(ListExtensionTest, MapAndMapWithIndexAlsoVisitItemsTheMapperAppends) {
    std::vector<std::string> list{"a", "b"};
    const Function<std::string, std::string> appendOnce = [&list](std::string item) {
        // The size check limits this to one append. Without it each visited item would add another
        // and the mapping would never finish.
        if (list.size() == 2) list.push_back("c");  // storage may move under the item
        return item + item;
    };
    EXPECT_EQ(ListExtension::map(list, appendOnce), (std::vector<std::string>{"aa", "bb", "cc"}));

    list = {"x", "y"};
    // Asks for the spare capacity to be dropped, so that the append in the callback is likely to
    // move the storage.
    list.shrink_to_fit();
    // item is read after the push_back, so the expected "0x" depends on mapWithIndex passing a
    // reference that does not point into the list's own storage.
    const auto indexed = ListExtension::mapWithIndex(list, [&list](std::int32_t i, const std::string& item) {
        if (i == 0) list.push_back("z");
        return std::to_string(i) + item;
    });
    EXPECT_EQ(indexed, (std::vector<std::string>{"0x", "1y", "2z"}));
}

TEST(ListExtensionTest, AnyStopsAtTheFirstAcceptedItem) {
    int calls = 0;
    const Function<int, bool> isNegative = [&](int v) { ++calls; return v < 0; };
    EXPECT_TRUE(ListExtension::any(std::vector<int>{3, -1, -2}, isNegative));
    // 3 is rejected and -1 accepted, so -2 is never tested.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(ListExtension::any(std::vector<int>{}, isNegative));
    EXPECT_FALSE(ListExtension::any(std::vector<int>{1, 2}, isNegative));
}

TEST(ListExtensionTest, IsNullOrEmptyForAbsentAndEmptyLists) {
    const std::vector<int> empty;
    const std::vector<int> one{1};
    // A typed null pointer and the bare nullptr literal have different types, so each is checked
    // separately.
    const std::vector<int>* absent = nullptr;
    EXPECT_TRUE(ListExtension::isNullOrEmpty(nullptr));
    EXPECT_TRUE(ListExtension::isNullOrEmpty(absent));
    EXPECT_TRUE(ListExtension::isNullOrEmpty(&empty));
    EXPECT_TRUE(ListExtension::isNullOrEmpty(empty));
    EXPECT_FALSE(ListExtension::isNullOrEmpty(&one));
    EXPECT_FALSE(ListExtension::isNullOrEmpty(one));
}

TEST(ListExtensionTest, LastAndRemoveLastFailOnAnEmptyListAndLeaveItAlone) {
    std::vector<std::string> list{"only"};
    EXPECT_EQ(ListExtension::last(list), "only");
    EXPECT_EQ(ListExtension::removeLast(list), "only");
    EXPECT_TRUE(list.empty());
    EXPECT_THROW((void)ListExtension::last(list), IndexOutOfRangeException);
    EXPECT_THROW((void)ListExtension::removeLast(list), IndexOutOfRangeException);
    EXPECT_TRUE(list.empty());

    std::vector<int> handles{1, 2, 3};
    std::vector<int> order;
    while (!handles.empty()) order.push_back(ListExtension::removeLast(handles));
    // Taking from the end until the list is empty gives the items in reverse, like a stack.
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
}

struct ExtremeCase {
    const char* name;
    std::vector<int> keys;
    int expectedMinIndex;  // -1: the default (null)
    int expectedMaxIndex;
};

TEST(ListExtensionTest, MinAndMaxElementTakeTheEarliestItemOfTheExtremeKey) {
    const std::vector<ExtremeCase> cases{
        {"empty gives the default", {}, -1, -1},
        {"all keys equal give item 0", {4, 4, 4}, 0, 0},
        {"ties keep the earliest", {3, 1, 1, 5, 5}, 1, 3},
        {"extreme at the end", {2, 3, 0}, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<int>> items;
        for (const int k : c.keys) items.push_back(std::make_shared<int>(k));
        const auto key = [](const std::shared_ptr<int>& p) { return *p; };
        // Maps an expected index to the item itself, or to null for -1.
        const auto at = [&](int i) { return i < 0 ? nullptr : items[static_cast<std::size_t>(i)]; };
        // Shared pointers compare by address, so items with equal keys remain distinct. For keys
        // 3, 1, 1, 5, 5 the minimum must be the object at index 1, not the equal one at index 2.
        EXPECT_EQ(ListExtension::minElement(items, key), at(c.expectedMinIndex));
        EXPECT_EQ(ListExtension::maxElement(items, key), at(c.expectedMaxIndex));
    }
}

TEST(ListExtensionTest, AddRangeAppendsInOrderEvenFromTheListItself) {
    std::vector<int> list{1, 2};
    ListExtension::addRange(list, std::vector<int>{3, 4});
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
    // Source and target are the same vector, so the helper has to stop at the original four items
    // and not follow the growing end, and its reads must survive a reallocation.
    ListExtension::addRange(list, list);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4}));
}

TEST(ListExtensionTest, LoopsDoNothingOnAnAbsentListAndSeeAppendedItems) {
    int calls = 0;
    const std::vector<int>* absent = nullptr;
    ListExtension::forLoop(absent, [&](int) { ++calls; });
    ListExtension::forLoop(nullptr, [&](int) { ++calls; });
    ListExtension::forLoopWhere(absent, [](int) { return true; }, [&](int) { ++calls; });
    ListExtension::forLoopWhere(nullptr, [](int) { return true; }, [&](int) { ++calls; });
    EXPECT_EQ(calls, 0);

    std::vector<std::string> list{"a"};
    std::string trail;
    ListExtension::forLoop(&list, [&](const std::string& item) {
        // Appends once, during the visit to "a". The trail "ab" shows both that "a" was still
        // readable afterwards and that "b" was visited.
        if (list.size() == 1) list.push_back("b");
        trail += item;
    });
    EXPECT_EQ(trail, "ab");
}

TEST(ListExtensionTest, ForLoopWhereActsOnAcceptedItemsAndSurvivesARemovingPredicate) {
    const std::vector<int> list{1, 2, 3, 4, 5};
    std::vector<int> tested, acted;
    ListExtension::forLoopWhere(
        list, [&](int v) { tested.push_back(v); return v % 2 == 1; }, [&](int v) { acted.push_back(v); });
    EXPECT_EQ(tested, list);
    EXPECT_EQ(acted, (std::vector<int>{1, 3, 5}));

    std::vector<int> shrinking{1, 2};
    // Empties the list and still accepts the item, so there is no item 0 left when the action is
    // due. The loop is expected to throw instead of calling the action.
    const auto removeAndAccept = [&](int) { shrinking.clear(); return true; };
    EXPECT_THROW(ListExtension::forLoopWhere(shrinking, removeAndAccept, [](int) {}), IndexOutOfRangeException);
}

struct TrimCase {
    const char* name;
    std::vector<std::optional<std::string>> entries;
    std::vector<std::optional<std::string>> expected;
};

TEST(ListExtensionTest, TrimRightDropsOnlyTheTrailingRunOfEmptyTexts) {
    // An absent entry, which differs from a present but empty text: trimming removes the latter
    // and stops at the former.
    const std::optional<std::string> null;
    const std::vector<TrimCase> cases{
        {"inner empties stay", {"a", "", "b", "", ""}, {"a", "", "b"}},
        {"a null ends the run", {"a", null, ""}, {"a", null}},
        {"all empty", {"", "", ""}, {}},
        {"empty list", {}, {}},
        {"nothing to trim", {"a", "b"}, {"a", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // trimRight edits its argument in place and the cases are const, so each run works on a
        // copy.
        auto entries = c.entries;
        ListExtension::trimRight(entries);
        EXPECT_EQ(entries, c.expected);
    }

    std::vector<std::string> plain{"x", "", ""};
    ListExtension::trimRight(plain);
    EXPECT_EQ(plain, (std::vector<std::string>{"x"}));
}

}  // namespace
