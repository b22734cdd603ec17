/*
 * Exercises a one-to-one mapping readable from both sides. The left-to-right map is shared with
 * the caller, while the reverse map is computed once at construction, so later changes by the
 * caller reach only the left side. Both sides keep insertion order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/datastructure/Mapping.h"

namespace {

using LumEngine::InvalidArgumentException;
using LumEngine::KeyNotFoundException;
using LumEngine::datastructure::Mapping;

// Copies a range into a vector so that its order can be compared; the element type is taken from
// what begin() yields, without const or reference.
template <class Keys>
auto collect(const Keys& keys) {
    std::vector<std::remove_cvref_t<decltype(*keys.begin())>> out;
    for (const auto& key : keys) out.push_back(key);
    return out;
}

TEST(MappingTest, FromListMapsPositionsToValuesBothWaysInOrder) {
    const auto mapping = Mapping<std::int32_t, std::string>::fromList({"x", "y"});
    EXPECT_EQ(mapping.get(0), "x");
    EXPECT_EQ(mapping.get(std::string("y")), 1);
    EXPECT_EQ(collect(mapping.lefts()), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(collect(mapping.rights()), (std::vector<std::string>{"x", "y"}));
    EXPECT_THROW((void)mapping.get(2), KeyNotFoundException);
    EXPECT_THROW((void)mapping.get(std::string("z")), KeyNotFoundException);
    // Positions 0 and 1 would both claim x, leaving the reverse direction without a single answer.
    EXPECT_THROW((void)(Mapping<std::int32_t, std::string>::fromList({"x", "x"})), InvalidArgumentException);
}

TEST(MappingTest, SeesLaterChangesOfTheCallersMapOnlyFromTheLeft) {
    using Map = Mapping<std::string, int>::LeftToRight;
    const auto dict = std::make_shared<Map>(Map{{"c", 3}, {"a", 1}});
    const Mapping<std::string, int> mapping(dict);
    (*dict)["b"] = 2;
    // Found although b was added after construction, because the look-up reads the caller's own
    // map.
    EXPECT_EQ(mapping.get(std::string("b")), 2);
    EXPECT_EQ(collect(mapping.lefts()), (std::vector<std::string>{"c", "a", "b"})) << "insertion order";
    EXPECT_THROW((void)mapping.get(2), KeyNotFoundException) << "the reverse map was built once";
    EXPECT_EQ(collect(mapping.rights()), (std::vector<int>{3, 1}));
}

TEST(MappingTest, ReverseRejectsASharedValue) {
    using Map = Mapping<std::string, int>::LeftToRight;
    const auto reversed = Mapping<std::string, int>::reverse(Map{{"p", 7}, {"q", 8}});
    EXPECT_EQ(reversed.at(7), "p");
    EXPECT_EQ(reversed.at(8), "q");
    // 7 belongs to both p and q, so building the reverse map fails and the constructor throws.
    EXPECT_THROW((Mapping<std::string, int>(std::make_shared<Map>(Map{{"p", 7}, {"q", 7}}))), InvalidArgumentException);
}

}  // namespace
