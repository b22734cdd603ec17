/*
 * Checks the small pair types as plain values: their text forms, equality and use as a map key.
 * The text names the type and its members, and toText gives the same form as toString.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

#include "framework/foundation/ToText.h"
#include "framework/foundation/datastructure/IntPair.h"
#include "framework/foundation/datastructure/StringIntPair.h"
#include "framework/foundation/datastructure/StringPair.h"

namespace {

using LumEngine::datastructure::IntPair;
using LumEngine::datastructure::StringIntPair;
using LumEngine::datastructure::StringPair;

TEST(StringIntPairTest, TextFormsOfThePlainPairs) {
    EXPECT_EQ(IntPair(3, 4).toString(), "[IntPair: value1=3, value2=4]");
    EXPECT_EQ(StringIntPair("gem", 5).toString(), "[StringIntPair: key=gem, value=5]");
    EXPECT_EQ(StringPair("a", "b").toString(), "[StringPair: key=a, value=b]");
    EXPECT_EQ(LumEngine::toText(StringIntPair("gem", -1)), "[StringIntPair: key=gem, value=-1]");
}

TEST(StringIntPairTest, WritableMembersAndValueEquality) {
    StringIntPair p;
    p.key = "world1";
    p.value = 3;
    EXPECT_EQ(p, StringIntPair("world1", 3));
    // Equal pairs must hash alike however they were built, or the map lookups below would miss.
    EXPECT_EQ(p.hashCode(), StringIntPair("world1", 3).hashCode());
    EXPECT_NE(p, StringIntPair("world1", 4));
    EXPECT_NE(p, StringIntPair("world2", 3));

    std::unordered_map<StringIntPair, int> income;
    income[StringIntPair("world1", 3)] = 10;
    // Finds the entry made through a separate but equal key, so 10 + 5 = 15 ends up in one entry
    // instead of two.
    income[p] += 5;
    EXPECT_EQ(income.size(), 1u);
    EXPECT_EQ(income.at(StringIntPair("world1", 3)), 15);

    EXPECT_EQ(StringIntPair::fullName, "LumEngine.datastructure.StringIntPair");
    EXPECT_EQ(IntPair(1, 2), IntPair(1, 2));
    EXPECT_EQ(StringPair("k", "v"), StringPair("k", "v"));
}

}  // namespace
