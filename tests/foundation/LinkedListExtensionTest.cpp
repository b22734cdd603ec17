/*
 * Checks the four searches over std::list: forward and backward, from an end of the list or from a
 * given node. Recording predicates show which nodes are tested and in what order, not just which
 * node is returned. A search that finds nothing returns the list's end iterator, which also stands
 * for a missing start node.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <list>
#include <string>
#include <vector>

#include "framework/foundation/LinkedListExtension.h"
#include "framework/foundation/concurrent/Function.h"

namespace {

using namespace LumEngine;
using LumEngine::concurrent::Function;

TEST(LinkedListExtensionTest, WalksStartAtTheStartNodeAndStopAtTheFirstMatch) {
    std::list<int> list{4, 7, 2, 7, 9};
    std::vector<int> seen;
    // Records each value before judging it, so seen ends with the match and would expose a node
    // tested after it.
    const Function<int, bool> isSeven = [&](int v) { seen.push_back(v); return v == 7; };

    const auto first = LinkedListExtension::firstWhere(list, isSeven);
    EXPECT_EQ(std::distance(list.begin(), first), 1);
    EXPECT_EQ(seen, (std::vector<int>{4, 7}));

    seen.clear();
    EXPECT_EQ(LinkedListExtension::nextWhere(list, first, isSeven), first);  // the start itself
    EXPECT_EQ(seen, (std::vector<int>{7}));

    seen.clear();
    const auto last = LinkedListExtension::lastWhere(list, isSeven);
    EXPECT_EQ(std::distance(list.begin(), last), 3);
    EXPECT_EQ(seen, (std::vector<int>{9, 7}));

    seen.clear();
    // Starts one node before last because the start node is tested too; starting at last would
    // return last itself. From the 2 the walk goes back to the first 7.
    EXPECT_EQ(LinkedListExtension::previousWhere(list, std::prev(last), isSeven), first);
    EXPECT_EQ(seen, (std::vector<int>{2, 7}));
}

TEST(LinkedListExtensionTest, NoMatchAnEmptyListOrNoStartGiveNoNode) {
    const std::list<std::string> empty;
    const auto any = [](const std::string&) { return true; };
    EXPECT_EQ(LinkedListExtension::firstWhere(empty, any), empty.end());
    EXPECT_EQ(LinkedListExtension::lastWhere(empty, any), empty.end());

    const std::list<std::string> list{"a", "b"};
    const auto none = [](const std::string& s) { return s == "z"; };
    EXPECT_EQ(LinkedListExtension::firstWhere(list, none), list.end());
    EXPECT_EQ(LinkedListExtension::lastWhere(list, none), list.end());
    // The predicate accepts everything, so the end result can come only from the missing start
    // node.
    EXPECT_EQ(LinkedListExtension::nextWhere(list, list.end(), any), list.end());
    EXPECT_EQ(LinkedListExtension::previousWhere(list, list.end(), any), list.end());
}

TEST(LinkedListExtensionTest, ACountingPredicateFindsTheNthNode) {
    std::list<char> changes{'a', 'b', 'c', 'd'};
    int counted = 0;
    // Works because the predicate runs once per node in list order. The count lives outside the
    // lambda and is captured by reference, so copying the predicate does not reset it.
    const auto third = LinkedListExtension::firstWhere(changes, [&](char) { return ++counted == 3; });
    ASSERT_NE(third, changes.end());
    EXPECT_EQ(*third, 'c');
    *third = 'C';  // a node of a mutable list can be changed through the result
    EXPECT_EQ(changes, (std::list<char>{'a', 'b', 'C', 'd'}));
}

}  // namespace
