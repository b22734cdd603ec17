/*
 * Covers the map helpers for lookup with a fallback, grouped insertion, reverse lookup and
 * flattening of nested maps. Several map types are passed in, because the helpers take their order
 * of results from the map's own iteration. A stored null counts as present, a failed reverse
 * lookup resets its output, and a buffer that arrives filled is reported and then cleared.
 */
#include "framework/foundation/DictionaryExtension.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <tsl/ordered_map.h>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tests/support/LogCapture.h"

namespace {

using LumEngine::DictionaryExtension;

// This map iterates in insertion order, so a test can expect an exact sequence that differs from
// the sorted one. An unordered_map would promise no order at all.
template <class V>
using OrderedMap = tsl::ordered_map<std::string, V>;

TEST(DictionaryExtensionTest, GetOrElseReturnsStoredValueEvenWhenNull) {
    const auto gem = std::make_shared<int>(5);
    // The key "none" is present with a null value, which separates a test for the key from a test
    // for the value.
    const std::unordered_map<std::string, std::shared_ptr<int>> map{{"gem", gem}, {"none", nullptr}};
    const auto fallback = std::make_shared<int>(-1);

    EXPECT_EQ(DictionaryExtension::getOrElse(map, "gem", fallback), gem);
    EXPECT_EQ(DictionaryExtension::getOrElse(map, "none", fallback), nullptr);
    EXPECT_EQ(DictionaryExtension::getOrElse(map, "missing", fallback), fallback);

    int calls = 0;
    const auto make = [&] {
        ++calls;
        return fallback;
    };
    EXPECT_EQ(DictionaryExtension::getOrElse(map, "none", make), nullptr);
    // The factory runs on a miss alone, so a costly fallback is not built when the key exists,
    // even if its value is null.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(DictionaryExtension::getOrElse(map, "missing", make), fallback);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(map.contains("missing"));

    const std::map<int, std::string> sorted{{1, "a"}};
    // An exception from the factory passes through to the caller unchanged.
    EXPECT_THROW((void)DictionaryExtension::getOrElse(sorted, 2, [] () -> std::string { throw std::runtime_error("x"); }),
                 std::runtime_error);
}

TEST(DictionaryExtensionTest, ListAppendKeepsDuplicatesSetInsertDoesNot) {
    OrderedMap<std::vector<int>> lists;
    // There is no list under "k" yet; the first append creates it.
    DictionaryExtension::listAppend(lists, "k", 7);
    DictionaryExtension::listAppend(lists, "k", 7);
    DictionaryExtension::listAppend(lists, "j", 1);
    EXPECT_EQ(lists.at("k"), (std::vector<int>{7, 7}));
    EXPECT_EQ(lists.at("j"), (std::vector<int>{1}));

    std::unordered_map<int, std::unordered_set<std::string>> sets;
    DictionaryExtension::setInsert(sets, 3, "x");
    DictionaryExtension::setInsert(sets, 3, "x");
    EXPECT_EQ(sets.at(3).size(), 1u);
}

TEST(DictionaryExtensionTest, KeyOfGivesTheFirstKeyInTheMapsOrder) {
    OrderedMap<int> map;
    map["zeta"] = 1;
    map["alpha"] = 2;
    map["mid"] = 1;
    std::string key = "stale";
    EXPECT_TRUE(DictionaryExtension::keyOf(map, 1, key));
    EXPECT_EQ(key, "zeta");  // inserted first, though not first in sorted order
    EXPECT_TRUE(DictionaryExtension::keyOf(map, 2, key));
    EXPECT_EQ(key, "alpha");
    // A miss overwrites the output with a default-constructed key, so the "alpha" of the previous
    // call does not linger.
    EXPECT_FALSE(DictionaryExtension::keyOf(map, 9, key));
    EXPECT_EQ(key, "");

    // Erasing keeps the order of the remaining entries, so "mid" becomes the first key that holds
    // 1.
    map.erase("zeta");
    EXPECT_TRUE(DictionaryExtension::keyOf(map, 1, key));
    EXPECT_EQ(key, "mid");

    const std::map<int, int> empty;
    int intKey = 42;
    EXPECT_FALSE(DictionaryExtension::keyOf(empty, 0, intKey));
    EXPECT_EQ(intKey, 0);
}

TEST(DictionaryExtensionTest, FlattenValuesFollowsOuterThenInnerOrder) {
    OrderedMap<OrderedMap<int>> nested;
    nested["b"]["y"] = 1;
    nested["b"]["x"] = 2;
    nested["a"];  // an empty inner map contributes nothing
    nested["c"]["z"] = 3;
    EXPECT_EQ(DictionaryExtension::flattenValues(nested), (std::vector<int>{1, 2, 3}));

    const OrderedMap<OrderedMap<int>> empty;
    EXPECT_TRUE(DictionaryExtension::flattenValues(empty).empty());

    // Both levels are sorted by key: outer 1 comes before 2 and inner 1 before 2, which gives 10,
    // 11, 20 whatever order they are written in.
    const std::map<int, std::map<int, int>> sorted{{2, {{1, 20}}}, {1, {{2, 11}, {1, 10}}}};
    EXPECT_EQ(DictionaryExtension::flattenValues(sorted), (std::vector<int>{10, 11, 20}));
}

TEST(DictionaryExtensionTest, FlattenValuesNonAllocReportsAndClearsAStaleBuffer) {
    OrderedMap<OrderedMap<int>> nested;
    nested["a"]["x"] = 1;
    nested["b"]["y"] = 2;
    {
        LumTest::LogCapture log;
        std::vector<int> buffer;
        DictionaryExtension::flattenValuesNonAlloc(nested, buffer);
        EXPECT_EQ(buffer, (std::vector<int>{1, 2}));
        EXPECT_TRUE(log.entries().empty());
    }
    LumTest::LogCapture log;
    // The leftovers 8 and 9 are dropped rather than appended to. The call logs an error but still
    // delivers the full result.
    std::vector<int> buffer{8, 9};
    DictionaryExtension::flattenValuesNonAlloc(nested, buffer);
    EXPECT_EQ(buffer, (std::vector<int>{1, 2}));
    EXPECT_EQ(log.errors(), (std::vector<std::string>{"Error: Expected empty collection buffer"}));
}

}  // namespace
