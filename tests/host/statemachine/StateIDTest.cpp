/*
 * Checks that two state ids are equal only when both number and class match, and that hash and
 * text follow from the number.
 */
#include "framework/host/statemachine/StateID.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// FloorID and TowerID differ in nothing but their type, so a comparison of floor 3 with tower 3
// can fail on the class alone.
class FloorID final : public LumGameEngine::StateID {
public:
    explicit FloorID(std::int32_t id) : StateID(id) {}
};
class TowerID final : public LumGameEngine::StateID {
public:
    explicit TowerID(std::int32_t id) : StateID(id) {}
};

TEST(StateIDTest, EqualByIdentityOrByIdWithinOneClass) {
    const FloorID floor3(3);
    const FloorID otherFloor3(3);
    const FloorID floor4(4);
    const TowerID tower3(3);

    EXPECT_TRUE(floor3.equals(&floor3));
    EXPECT_TRUE(floor3.equals(&otherFloor3));
    EXPECT_TRUE(floor3 == otherFloor3);
    EXPECT_FALSE(floor3.equals(&floor4));
    EXPECT_FALSE(floor3.equals(&tower3));
    EXPECT_FALSE(floor3 == tower3);
    EXPECT_FALSE(floor3.equals(nullptr));
}

TEST(StateIDTest, HashIsTheIdAndTextNamesIt) {
    const TowerID tower(7);
    EXPECT_EQ(tower.hashCode(), 7);
    EXPECT_EQ(tower.toString(), "StateID: 7");
}

}  // namespace
