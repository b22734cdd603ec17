/*
 * Exercises a two-way map in which either half of a pair finds the other. The argument type picks
 * the direction of get, contains and set, which is why string keys are wrapped in std::string. add
 * refuses a value already present on either side, while set overwrites.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/foundation/LumException.h"
#include "framework/foundation/datastructure/BiDictionary.h"

namespace {

using LumEngine::InvalidArgumentException;
using LumEngine::KeyNotFoundException;
using LumEngine::datastructure::BiDictionary;

using Dict = BiDictionary<std::string, int>;

TEST(BiDictionaryTest, AddedPairsLookUpBothWays) {
    Dict dict;
    dict.add("a1", 1);
    EXPECT_EQ(dict.get(std::string("a1")), 1);
    EXPECT_EQ(dict.get(1), "a1");
    EXPECT_TRUE(dict.contains(std::string("a1")));
    EXPECT_TRUE(dict.contains(1));
    EXPECT_FALSE(dict.contains(2));
    EXPECT_THROW((void)dict.get(2), KeyNotFoundException);
    EXPECT_THROW((void)dict.get(std::string("zz")), KeyNotFoundException);
}

TEST(BiDictionaryTest, SettingDropsOnlyTheOldPartnerOfTheSideSet) {
    Dict dict;
    dict.add("a1", 1);
    dict.add("a2", 2);
    // The pairs were a1-1 and a2-2. Now 2 leads back to a1, yet a2 still reads 2, so after a set
    // the two directions need not mirror each other.
    dict.set(std::string("a1"), 2);
    EXPECT_EQ(dict.get(std::string("a1")), 2);
    EXPECT_EQ(dict.get(std::string("a2")), 2) << "the other side's old entry stays";
    EXPECT_EQ(dict.get(2), "a1");
    EXPECT_FALSE(dict.contains(1)) << "a1's old partner is gone";

    dict.set(3, std::string("a2"));  // the mirror image
    EXPECT_EQ(dict.get(3), "a2");
    EXPECT_EQ(dict.get(std::string("a2")), 3);
    EXPECT_EQ(dict.get(2), "a1");
}

TEST(BiDictionaryTest, AddOfAPresentValueFailsAndChangesNothing) {
    Dict dict;
    dict.add("a1", 1);
    EXPECT_THROW(dict.add("a1", 5), InvalidArgumentException);
    EXPECT_FALSE(dict.contains(5));
    // Only the right side clashes here, so a9 must not be left behind on the left.
    EXPECT_THROW(dict.add("a9", 1), InvalidArgumentException);
    EXPECT_FALSE(dict.contains(std::string("a9"))) << "no half-added pair";
    EXPECT_EQ(dict.get(1), "a1");
}

}  // namespace
