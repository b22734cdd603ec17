/*
 * Drives the elevator and bank upgrade screens through their panel keys, as a player would, and
 * compares the shown texts with profile and warehouse. A test sets levels and balance, opens a
 * screen by changing the game state, then clicks a multiplier and perhaps the upgrade button. The
 * multiplier decides the level step, cost and previews; the purchase moves soft currency, levels
 * and, for a milestone reached on the screen, hard currency. The panels are shared instances, so a
 * chosen multiplier lasts until another is clicked.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/mine/bank/BankController.h"
#include "game/mine/managers/ManagerController.h"
#include "game/mine/warehouse/WarehouseController.h"
#include "game/shell/popup/PortraitPopupUIPanel.h"
#include "tests/game/screens/upgrade/UpgradeFixture.h"

namespace ScreenTest {
namespace {

using namespace Brask::Quarvel;
using PanelTest::click;
using PanelTest::text;

class StationUpgradeScreensTest : public UpgradeFixture {
protected:
    static ElevatorUpgradeUIPanel& elevatorPanel() { return *ElevatorUpgradeUIPanel::instance(); }
    static BankUpgradeUIPanel& bankPanel() { return *BankUpgradeUIPanel::instance(); }
    static bool shown(const std::string& key, const LumEngine::observable::PropertyMap& panel) {
        return panel.get(key + ".enable").as<bool>();
    }
};

TEST_F(StationUpgradeScreensTest, TheElevatorSellsLevelsByTheTableAndPaysItsMilestoneOnce) {
    // Elevator levels 2 … 11 cost 30, 34, 39, 44, 51, 58, 66, 75, 86, 98; level 10 pays 5.
    setMoney(400);
    goTo(TzState::Quarvel_ElevatorUpgrade);
    EXPECT_EQ(text(elevatorPanel(), "level"), "1");
    EXPECT_EQ(text(elevatorPanel(), "nextBoostLevel"), "10");
    EXPECT_EQ(text(elevatorPanel(), "reward"), "5");
    EXPECT_EQ(text(elevatorPanel(), "moveSpeed"), "1.5");
    struct Case {
        const char* button;
        const char* levelInc;
        const char* cost;
        bool affordable;
    };
    // With 400 to spend, Max stops after eight levels: 30 + 34 + 39 + 44 + 51 + 58 + 66 + 75 =
    // 397, and the next 86 would pass the balance. Ten levels add 86 and 98, making 581. A hundred
    // is cut to the 59 levels left below the cap of 60.
    for (const Case& c : {Case{"multiply_1", "1", "30", true}, Case{"multiply_10", "10", "581", false},
                          Case{"multiply_100", "59", nullptr, false}, Case{"multiply_max", "8", "397", true}}) {
        SCOPED_TRACE(c.button);
        click(elevatorPanel(), c.button);
        EXPECT_EQ(text(elevatorPanel(), "upgradeBtn.levelInc"), c.levelInc);
        // A case without a cost leaves the sum unchecked and tests the step and the button.
        if (c.cost) {
            EXPECT_EQ(text(elevatorPanel(), "cost"), c.cost);
        }
        EXPECT_EQ(interactable(elevatorPanel()), c.affordable);
    }
    click(elevatorPanel(), "multiply_10");
    // At most two decimals: 1.7 − 1.5 in float is 0.20000005.
    EXPECT_EQ(text(elevatorPanel(), "moveSpeedInc"), "0.2");
    // The preview bar is not clamped: level 1 + 10 = 11 over a first milestone at 10 gives 1.1.
    EXPECT_FLOAT_EQ(fill(elevatorPanel(), "fill_half"), 1.1F);

    setMoney(581);
    // No click lies between the new balance and this check: the open screen must follow the
    // balance by itself, and an exact 581 is enough.
    EXPECT_TRUE(interactable(elevatorPanel()));
    const std::int32_t flyIns = flyInsWaiting();
    click(elevatorPanel(), "upgradeBtn");
    EXPECT_EQ(profile().getElevatorLevel("1"), 11);
    EXPECT_EQ(profile().getActiveSoftCurrencyMoney(), 0);
    EXPECT_EQ(hardMoney(), 5);
    // The milestone payout takes one fly-in from the pool, whose count therefore drops by one.
    EXPECT_EQ(flyInsWaiting(), flyIns - 1);
    EXPECT_EQ(text(elevatorPanel(), "nextBoostLevel"), "20");

    // Away from the screen the next milestone pays nothing.
    goTo(TzState::Quarvel_Battle);
    // Level 25 passes the milestone at 20, but the rise happens in the battle state, so the hard
    // currency stays at 5.
    setLevels(25, 1);
    EXPECT_EQ(hardMoney(), 5);
}

TEST_F(StationUpgradeScreensTest, AtTheLastLevelEverythingReadsMaxAndNothingSells) {
    setLevels(60, 60);
    // Plenty of money, so that the level cap alone can keep the button off.
    setMoney(1000000);
    for (const auto state : {TzState::Quarvel_ElevatorUpgrade, TzState::Quarvel_BankUpgrade}) {
        goTo(state);
        // The two panels are different types; casting both to their common base lets one loop body
        // check either.
        auto& panel = state == TzState::Quarvel_ElevatorUpgrade ? static_cast<UpgradeUIPanelBase&>(elevatorPanel())
                                                                : static_cast<UpgradeUIPanelBase&>(bankPanel());
        click(panel, "multiply_max");
        EXPECT_EQ(text(panel, "level"), "MAX");
        EXPECT_EQ(text(panel, "nextBoostLevel"), "MAX");
        EXPECT_EQ(text(panel, "reward"), "0");
        EXPECT_EQ(text(panel, "cost"), "0");
        EXPECT_FALSE(interactable(panel));
        EXPECT_FLOAT_EQ(fill(panel, "fill"), 1.0F);
        EXPECT_EQ(text(panel, "totalTransportInc"), "0");
        EXPECT_EQ(text(panel, "loadingSpeedInc"), "0");
    }
    EXPECT_EQ(text(bankPanel(), "walkingSpeedInc"), "0");
    EXPECT_EQ(text(bankPanel(), "transporterInc"), "0");
}

TEST_F(StationUpgradeScreensTest, TheBankShowsItsTransportersAndWalkingSpeed) {
    goTo(TzState::Quarvel_BankUpgrade);
    EXPECT_EQ(text(bankPanel(), "transporter"), "1");
    EXPECT_EQ(text(bankPanel(), "walkingSpeed"), "0.5");
    click(bankPanel(), "multiply_10");
    // Level 11 has the second transporter.
    EXPECT_EQ(text(bankPanel(), "transporterInc"), "1");
    EXPECT_EQ(text(bankPanel(), "walkingSpeedInc"), "0");
}

TEST_F(StationUpgradeScreensTest, TheManagerButtonShowsTheManagerAndWithoutOneDoesNothing) {
    const auto manager = giveElevatorManager("ElevatorManager2");
    warehouse()->setElevatorManager(manager);
    run(0.1);
    setMoney(100000);
    goTo(TzState::Quarvel_ElevatorUpgrade);
    EXPECT_EQ(text(elevatorPanel(), "icon.state"), "active");
    EXPECT_TRUE(shown("rarity", elevatorPanel()));
    EXPECT_EQ(text(elevatorPanel(), "rarity.state"), "rarity2");
    EXPECT_EQ(text(elevatorPanel(), "icon.spriteName"), "manager_icon_ElevatorManager2");
    click(elevatorPanel(), "icon");
    EXPECT_TRUE(PortraitPopupUIPanel::instance()->enabled());
    // Closed here so that the later check for a closed popup really tests the inactive button.
    PortraitPopupUIPanel::instance()->cleanUpAndHide();

    // The manager's skill halves the price while the screen is open.
    click(elevatorPanel(), "multiply_10");
    EXPECT_EQ(text(elevatorPanel(), "cost"), "581");
    warehouse()->elevatorManagerCtrl()->applySkill();
    // Half of 581 is 290.5, truncated to 290. No click follows the skill, so the open panel has to
    // reprice itself.
    EXPECT_EQ(text(elevatorPanel(), "cost"), "290");
    warehouse()->elevatorManagerCtrl()->removeSkill();

    goTo(TzState::Quarvel_Battle);
    warehouse()->setElevatorManager(nullptr);
    run(0.1);
    goTo(TzState::Quarvel_ElevatorUpgrade);
    EXPECT_EQ(text(elevatorPanel(), "icon.state"), "inactive");
    EXPECT_FALSE(shown("rarity", elevatorPanel()));
    // Not the portrait of the manager who left.
    click(elevatorPanel(), "icon");
    EXPECT_FALSE(PortraitPopupUIPanel::instance()->enabled());
    // Levels still sell, at the warehouse's price.
    click(elevatorPanel(), "upgradeBtn");
    // The x10 choice made before leaving the screen still holds, so one click goes from level 1 to
    // 11.
    EXPECT_EQ(profile().getElevatorLevel("1"), 11);
}

}  // namespace
}  // namespace ScreenTest
