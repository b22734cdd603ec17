/*
 * Checks how the elevator collects the floor piles and brings them to the warehouse, and how its
 * panel picks sprites for cargo and level. The panel cases call static functions and need no mine;
 * the others build one from saved values, run it and compare piles, cargo, warehouse and profile.
 * Some tests create, initialize and start the root step by step, because a watch on the state
 * machine has to be attached after the elevator exists and before its first state change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/mine/elevator/ElevatorStates.h"
#include "game/mine/elevator/ElevatorUIPanel.h"
#include "tests/game/mine/StationFixture.h"

namespace MineTest {
namespace {

using namespace Brask::Quarvel;

TEST(ElevatorPanelTest, FillAndTierFollowTheCargoAndTheLevel) {
    struct FillCase {
        int cargo, maxLoad;
        ElevatorFillSprite fill;
    };
    // Each fill has its own boundary: empty, below the integer half, from the half up, and exactly
    // full.
    const FillCase fills[] = {
        {0, 5, ElevatorFillSprite::lift_fill_0}, {1, 5, ElevatorFillSprite::lift_fill_1},
        {2, 5, ElevatorFillSprite::lift_fill_2},  // the integer half of 5
        {4, 5, ElevatorFillSprite::lift_fill_2}, {5, 5, ElevatorFillSprite::lift_fill_3},
        {7, 5, ElevatorFillSprite::lift_fill_2},  // over a lowered capacity: not "exactly full"
    };
    for (const auto& c : fills)
        EXPECT_EQ(ElevatorUIPanel::fillOf(c.cargo, c.maxLoad), c.fill) << c.cargo << " of " << c.maxLoad;

    struct TierCase {
        int level, rows;
        ElevatorSprite sprite;
    };
    // The tier rises with each fifth of level / rows, and a fifth reached exactly already counts.
    // 11 / 60 is about 0.18 and stays in the first tier, 2 / 5 = 0.4 opens the third, and 4 / 5 =
    // 0.8 opens the fifth, which also holds at 1.0.
    const TierCase tiers[] = {
        {1, 60, ElevatorSprite::elevator_main_1}, {11, 60, ElevatorSprite::elevator_main_1},
        {1, 5, ElevatorSprite::elevator_main_2},  // exactly 0.2
        {2, 5, ElevatorSprite::elevator_main_3}, {3, 5, ElevatorSprite::elevator_main_4},
        {4, 5, ElevatorSprite::elevator_main_5}, {60, 60, ElevatorSprite::elevator_main_5},
    };
    for (const auto& c : tiers)
        EXPECT_EQ(ElevatorUIPanel::spriteOf(c.level, c.rows), c.sprite) << c.level << " of " << c.rows;
}

class ElevatorTest : public StationFixture {
protected:
    // The floors where loading began, in order.
    void watchLoading() {
        // Needs an initialized elevator. A failed ASSERT here leaves just this helper, so the
        // calling test would go on with an empty list.
        const auto [found, loading] = elevator()->stateMachine().tryGetState(ElevatorStateID::LoadMoney);
        ASSERT_TRUE(found);
        loadingWatch = loading->onEnterEvent().register_(
            [this](const auto&) { visited.push_back(elevator()->nextFloorNo()); });
    }
    [[nodiscard]] std::int32_t stateId() const { return elevator()->stateMachine().currentState()->stateId(); }

    std::vector<std::int32_t> visited;
    LumEngine::concurrent::RegistrationPtr loadingWatch;
};

TEST_F(ElevatorTest, ATripVisitsTheFloorsFromTheTopAndUnloadsEverythingIntoTheWarehouse) {
    setLevels(40, 1);
    profile().setFloorMoney("1", 1, 100);
    profile().setFloorMoney("1", 2, 200);
    profile().setFloorMoney("1", 3, 300);
    unlockFloors(3);
    root = makeRoot();
    fillPools();
    root->initialize();
    ASSERT_TRUE(elevator());
    watchLoading();
    root->start_();

    // Long enough for a full trip; a second one may have begun, which is why the check below
    // compares the first three visits and not the whole list.
    run(20.0);

    ASSERT_GE(visited.size(), 3u);
    EXPECT_EQ(std::vector<std::int32_t>(visited.begin(), visited.begin() + 3), (std::vector<std::int32_t>{1, 2, 3}));
    for (std::int32_t floor = 1; floor <= 3; ++floor) {
        EXPECT_EQ(root->getFloorController(floor)->currentMoney(), 0) << floor;
        EXPECT_EQ(profile().getFloorMoney("1", floor), 0) << floor;
    }
    // What the bank's transporter took on meanwhile has left the warehouse.
    EXPECT_EQ(warehouse()->currentMoneyStored() + softMoney(), 600);
    EXPECT_EQ(profile().getWarehouseMoney("1"), warehouse()->currentMoneyStored());
    EXPECT_EQ(profile().getElevatorMoney("1"), 0);
}

TEST_F(ElevatorTest, ALoadingSpeedBelowOneUnitAFrameMovesNothing) {
    profile().setFloorMoney("1", 1, 100);
    buildMine(1);
    // A quarter of the level's 64 a second: 0.25 a frame.
    elevator()->updateLoadingSpeedMultipler(0.25f);
    // The multiplier set above takes effect with this call.
    elevator()->updateElevator();
    // Ten seconds would move many units if the fractions added up from frame to frame. They are
    // dropped, so the elevator stays in LoadMoney with an untouched pile.
    run(10.0);
    EXPECT_EQ(stateId(), ElevatorStateID::LoadMoney->id());
    EXPECT_EQ(elevator()->currentMoneyLoaded(), 0);
    EXPECT_EQ(root->getFloorController(1)->currentMoney(), 100);
    EXPECT_EQ(elevator()->uiPanel()->loadMoneyBar->enabled(), true);
}

TEST_F(ElevatorTest, ARestartAfterTheLastFloorGoesStraightUp) {
    setLevels(40, 1);
    profile().setFloorMoney("1", 3, 300);
    // The saved position is the last of three floors, so no floor is left below to load at.
    profile().setElevatorCurrentFloor("1", 3);
    unlockFloors(3);
    root = makeRoot();
    fillPools();
    root->initialize();
    std::vector<std::int32_t> entered;
    const auto watch = elevator()->stateMachine().onAfterStateChangeFromTo().register_(
        [&entered](const auto&, const auto& next) { entered.push_back(next->id()); });
    watchLoading();
    root->start_();
    run(3.0);
    const auto up = std::find(entered.begin(), entered.end(), ElevatorStateID::MoveToWarehouse->id());
    const auto load = std::find(entered.begin(), entered.end(), ElevatorStateID::LoadMoney->id());
    // If MoveToWarehouse was never entered, up is the end iterator and the check fails. If
    // LoadMoney was never entered, it would pass, which is why visited must not be empty as well.
    EXPECT_LT(up, load);
    ASSERT_FALSE(visited.empty());
    EXPECT_EQ(visited.front(), 1);
}

TEST_F(ElevatorTest, ASavedCargoOverALoweredCapacityGoesBackToTheNextPile) {
    setLevels(11, 1);
    profile().setElevatorMoney("1", 500);
    profile().setFloorMoney("1", 1, 50);
    buildMine(2);
    const mpz_class capacity =
        AdjustedElevatorLevelInfo::GetAdjustedElevatorLevelInfo(11, std::string("1"))->maxLoad;
    // Guards the premise: the saved 500 must exceed what level 11 can carry, or there would be no
    // excess to give back.
    ASSERT_LT(capacity, 500);
    // Up to the end of the first unloading.
    for (int frame = 0; frame < 60 * 30 && sgn(warehouse()->currentMoneyStored()) == 0; ++frame)
        engine.step(1.0f / 60.0f);
    // The excess joins the pile of the first floor: with a capacity of 300, say, the pile would
    // become 50 + 200 = 250 and the warehouse would receive 300.
    EXPECT_EQ(root->getFloorController(1)->currentMoney(), 50 + (500 - capacity));
    EXPECT_EQ(warehouse()->currentMoneyStored(), capacity);
    EXPECT_EQ(elevator()->currentMoneyLoaded(), 0);
}

TEST_F(ElevatorTest, ClearingMidLoadingKeepsPileAndCargoAsSaved) {
    setLevels(11, 1);
    profile().setFloorMoney("1", 1, 5000);
    buildMine(1);
    run(1.0);
    ASSERT_EQ(stateId(), ElevatorStateID::LoadMoney->id());
    // moneyLoaded is the amount of the loading in progress. It is not yet booked to the pile or
    // the saved cargo, so clearing now leaves 5000 on the floor and 0 in the elevator, with
    // nothing counted twice.
    ASSERT_GT(elevator()->moneyLoaded(), 0);
    root->clear();
    EXPECT_EQ(stateId(), ElevatorStateID::CleanUp->id());
    EXPECT_EQ(profile().getFloorMoney("1", 1), 5000);
    EXPECT_EQ(profile().getElevatorMoney("1"), 0);
}

TEST_F(ElevatorTest, AManagerSkillChangesTheNumbersOnlyAtTheNextUpdate) {
    setLevels(11, 1);
    buildMine(1);
    run(0.1);
    const mpz_class before = elevator()->maxLoad();
    elevator()->updateMaxLoadMultipler(2.0f);
    EXPECT_EQ(elevator()->maxLoad(), before);
    // The modifier shows the new factor at once, while maxLoad keeps its old value until
    // updateElevator computes it again.
    EXPECT_EQ(elevator()->modifier(), (ElevatorModifier{1.0f, 1.0f, 2.0f}));
    elevator()->updateElevator();
    EXPECT_EQ(elevator()->maxLoad(), before * 2);
}

}  // namespace
}  // namespace MineTest
