/*
 * Walks the ring of upgrade screens with the arrow buttons and checks which screen each click
 * reaches. After every click the place is read from the game state and, for towers, from the
 * controller the panel holds. One tower panel serves all floors, so the state alone cannot tell
 * two towers apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/screens/upgrade/UpgradeFixture.h"

namespace ScreenTest {
namespace {

using namespace Brask::Quarvel;
using PanelTest::click;

class UpgradeRingTest : public UpgradeFixture {
protected:
    // Where the screens stand: the state, and for a tower its floor.
    std::string where() const {
        const TzState state = current();
        if (state == TzState::Quarvel_ElevatorUpgrade) return "elevator";
        if (state == TzState::Quarvel_BankUpgrade) return "bank";
        if (state != TzState::Quarvel_TowerUpgrade) return LumEngine::toText(state);
        // The shown tower is found by comparing controllers, floor by floor, and not by its item
        // or level.
        const auto& shown = TowerUpgradeUIPanel::instance()->towerCtrl();
        for (std::int32_t floor = 1; floor <= 3; ++floor)
            if (towerOn(floor) == shown) return "tower " + std::to_string(floor);
        return "another tower";
    }
    // The screens the arrow leads through from the current one, n steps.
    std::vector<std::string> walk(const char* arrow, int steps) {
        std::vector<std::string> seen;
        for (int i = 0; i < steps; ++i) {
            // The panel is looked up anew for each step, because the click before may have moved
            // to another kind of screen.
            click(panelShown(), arrow);
            seen.push_back(where());
        }
        return seen;
    }
    static const LumEngine::observable::PropertyMap& panelShown() {
        // States other than the elevator and the bank fall through to the tower panel, so a walk
        // has to start on an upgrade screen.
        switch (DevStateMachine::instance().currentState()) {
            case TzState::Quarvel_ElevatorUpgrade: return *ElevatorUpgradeUIPanel::instance();
            case TzState::Quarvel_BankUpgrade: return *BankUpgradeUIPanel::instance();
            default: return *TowerUpgradeUIPanel::instance();
        }
    }
};

TEST_F(UpgradeRingTest, TheArrowsWalkElevatorTowersBankSkippingEmptyFloors) {
    goTo(TzState::Quarvel_ElevatorUpgrade);
    // Four steps close the ring, since floor 2 has no tower. The walk ends where it began, so the
    // walk to the left starts from the elevator too.
    EXPECT_EQ(walk("arrowRight", 4), (std::vector<std::string>{"tower 1", "tower 3", "bank", "elevator"}));
    EXPECT_EQ(walk("arrowLeft", 4), (std::vector<std::string>{"bank", "tower 3", "tower 1", "elevator"}));
    // Only the shown screen's panel is up.
    EXPECT_TRUE(ElevatorUpgradeUIPanel::instance()->enabled());
    EXPECT_FALSE(TowerUpgradeUIPanel::instance()->enabled());
    EXPECT_FALSE(BankUpgradeUIPanel::instance()->enabled());
}

TEST_F(UpgradeRingTest, OneSelectionServesEveryTowerAndSurvivesLeaving) {
    setMoney(100000);
    showTower(towerOn(1));
    click(*TowerUpgradeUIPanel::instance(), "multiply_10");
    click(*TowerUpgradeUIPanel::instance(), "arrowRight");
    EXPECT_EQ(where(), "tower 3");
    // The choice was made on the tower of floor 1 and has to hold after the arrow, and again after
    // a visit to the battle state.
    EXPECT_EQ(TowerUpgradeUIPanel::instance()->selectedUpgradeType(), UpgradeType::Upgrade10);
    EXPECT_EQ(PanelTest::text(*TowerUpgradeUIPanel::instance(), "upgradeBtn.levelInc"), "10");
    goTo(TzState::Quarvel_Battle);
    showTower(towerOn(1));
    EXPECT_EQ(TowerUpgradeUIPanel::instance()->selectedUpgradeType(), UpgradeType::Upgrade10);
}

TEST_F(UpgradeRingTest, WithoutTowersTheElevatorAndTheBankLeadToEachOther) {
    // Clears both floors that have a tower; the ring shrinks to two screens, and either arrow
    // leads to the other one.
    for (const std::int32_t floor : {1, 3}) root->setTower(nullptr, floor);
    run(1.0);
    goTo(TzState::Quarvel_ElevatorUpgrade);
    EXPECT_EQ(walk("arrowRight", 2), (std::vector<std::string>{"bank", "elevator"}));
    EXPECT_EQ(walk("arrowLeft", 2), (std::vector<std::string>{"bank", "elevator"}));
}

}  // namespace
}  // namespace ScreenTest
