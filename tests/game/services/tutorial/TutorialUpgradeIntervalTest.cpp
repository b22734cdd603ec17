/*
 * Tests the state between equipping a tower and upgrading it, which holds the tutorial until the
 * player can pay for the first upgrade. Three things decide where it leads: the soft balance
 * against the cost of the second level row, the level of the towers held and the open screen. With
 * the money there, an upgraded tower leads to the end, 17, the mine to 15 and the upgrade screen
 * to 16; on other screens the state is ready and waits.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/game/services/tutorial/TutorialFixture.h"

namespace {

using namespace TutorialTest;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TutorialUpgradeIntervalTest : public TutorialFixture {
protected:
    // Goes through controller(), so after dropPanel() it would make a new object and return its
    // idle state.
    [[nodiscard]] std::shared_ptr<TutorialUpgradeIntervalState> interval() {
        return controller()->stateMachine().tryGetStateAs<TutorialUpgradeIntervalState>(
            TutorialStateID::Tutorial_UpgradeInterval).second;
    }
};

TEST_F(TutorialUpgradeIntervalTest, WithTheMoneyAtEntryTheStepLeadsOnByTowersAndScreen) {
    const struct {
        const char* name;
        std::int32_t towerLevel;  // 0: no tower
        std::int32_t expected;
        const char* recorded;
    } cases[] = {{"an upgraded tower skips to the end", 2, 17, "TotalTutorialNum"},
                 {"towers at level 1 go to the upgrade hint", 1, 15, "Tutorial6_AttachTower"},
                 {"no tower goes to the upgrade hint", 0, 15, "Tutorial6_AttachTower"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dropPanel();
        // Removes the previous case's tower; otherwise its level 2 would decide the next cases
        // too.
        InventoryController::resetForTests();
        if (c.towerLevel > 0) addTower(c.towerLevel);
        profile().UpdateTutorialProgress("Tutorial6_AttachTower");
        // Set before the start, so the entry itself finds the money and no change of balance is
        // needed.
        setSoft(kCost);
        start(14);
        EXPECT_EQ(stepId(), c.expected);
        EXPECT_EQ(progress(), c.recorded);  // the step itself records nothing
        EXPECT_EQ(current(), TzState::Quarvel_Battle);
    }
}

TEST_F(TutorialUpgradeIntervalTest, ShortOfMoneyTheStepWaitsForASoftBalanceAtTheCost) {
    start(14);
    EXPECT_EQ(stepId(), 14);
    // 1000 would be ample as a number, but it lies under another key than the soft money.
    profile().currencyMap->set(1, 10 * kCost);  // another currency
    setSoft(kCost - 1);
    EXPECT_EQ(stepId(), 14);
    // Reaching the cost exactly is enough: 99 waits, 100 leads on.
    setSoft(kCost);
    EXPECT_EQ(stepId(), 15);
    // Left, the step no longer follows the money.
    goTo(TzState::Quarvel_TowerUpgrade);
    // The upgrade screen would lead a state that still listened to 16. TestStep<15> ignores
    // screens, so the id stays 15.
    setSoft(2 * kCost);
    EXPECT_EQ(stepId(), 15);
}

TEST_F(TutorialUpgradeIntervalTest, WithTheMoneyElsewhereTheStepWaitsForTheMineOrTheUpgradeScreen) {
    const struct {
        TzState openedNext;
        std::int32_t expected;
    } cases[] = {{TzState::Quarvel_Gacha, 14},
                 {TzState::Quarvel_TowerUpgrade, 16},
                 {TzState::Quarvel_Battle, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(LumEngine::toText(c.openedNext));
        dropPanel();
        // The previous case left kCost behind, with which step 14 would lead on at entry.
        setSoft(0);
        start(14);
        goTo(TzState::Quarvel_TowerInventory);
        setSoft(kCost);  // the money comes while the player is in the tower inventory
        EXPECT_EQ(stepId(), 14);
        EXPECT_TRUE(interval()->ready());
        goTo(c.openedNext);
        EXPECT_EQ(stepId(), c.expected);
    }
}

TEST_F(TutorialUpgradeIntervalTest, WhileReadyANewBalanceRunsTheGoalAgain) {
    start(14);
    goTo(TzState::Quarvel_TowerInventory);
    setSoft(kCost);
    ASSERT_TRUE(interval()->ready());
    addTower(2);  // upgraded meanwhile
    // One more than before, so that the balance changes. The goal then finds the level 2 tower and
    // goes to the end, although the tower inventory is still open.
    setSoft(kCost + 1);
    EXPECT_EQ(stepId(), 17);
    EXPECT_FALSE(interval()->ready());
}

TEST_F(TutorialUpgradeIntervalTest, ALevelTableWithoutTheFirstUpgradeRowLogsAndWaits) {
    // A single row holds only level 1, and an empty list not even that; both lack the row with the
    // upgrade's cost.
    for (const auto& rows : {std::vector<int>{0}, std::vector<int>{}}) {
        SCOPED_TRACE(rows.size());
        dropPanel();
        setLevelRows(rows);
        // Far above kCost, so that it is the missing row and not the balance that keeps the step
        // waiting.
        setSoft(1'000'000);
        start(14);
        EXPECT_EQ(stepId(), 14);
        EXPECT_THAT(log.errors(),
                    Contains("The tutorial waits for good: the tower level table has no second level row for rarity 1"));
        setSoft(2'000'000);
        // With the money known to be enough, this screen would lead to 16; without a cost it
        // changes nothing.
        goTo(TzState::Quarvel_TowerUpgrade);
        EXPECT_EQ(stepId(), 14);
    }
}

}  // namespace
