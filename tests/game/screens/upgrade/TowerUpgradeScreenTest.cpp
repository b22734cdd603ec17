/*
 * Follows one tower through its upgrade screen: the figures shown, the price and preview of each
 * multiplier, the purchase, the milestone payout and the ways out. Clicks and balance changes go
 * in through the panel and the profile; results are read back from the panel's texts, the
 * inventory and the game state. The tests lean on the starting level 9, one short of a milestone,
 * so even a single level reaches a reward. Cost skills and balance changes are applied while the
 * screen is open, which checks that it updates without being shown again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/shell/events/QelEventManager.h"
#include "game/shell/events/QelTutorialEventID.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "tests/game/screens/upgrade/UpgradeFixture.h"

namespace ScreenTest {
namespace {

using namespace Brask::Quarvel;
using PanelTest::click;
using PanelTest::text;

// tw03 (rarity 2: 30 levels, 10 hard currency at levels 10, 20 and 30)
// raised to level 9 while no screen is shown, then opened.
class TowerUpgradeScreenTest : public UpgradeFixture {
protected:
    void SetUp() override {
        UpgradeFixture::SetUp();
        // Eight levels on top of level 1 make 9. The raise comes before the screen opens, so it is
        // not a rise seen by the screen.
        raiseTower(firstTower, 8);
        showTower(towerOn(1));
        ASSERT_EQ(current(), TzState::Quarvel_TowerUpgrade);
    }
    static TowerUpgradeUIPanel& panel() { return *TowerUpgradeUIPanel::instance(); }
};

TEST_F(TowerUpgradeScreenTest, ShowsTheTowersNumbersWithOneDpsFigure) {
    EXPECT_EQ(hardMoney(), 0) << "levels raised with no screen shown pay no milestone";
    EXPECT_TRUE(panel().enabled());
    EXPECT_EQ(text(panel(), "level"), "9");
    EXPECT_EQ(text(panel(), "rarity.state"), "rarity2");
    EXPECT_EQ(text(panel(), "icon.spriteName"), TowerInfoManager::instance()->get("tw03")->iconName);
    EXPECT_EQ(text(panel(), "attackSpeed"), "0.9");
    EXPECT_EQ(text(panel(), "attackSpeedInc"), "0");
    EXPECT_EQ(text(panel(), "damage"), "180");
    // 180 every 0.9 s; the reciprocal 1.111111 would show 199.
    EXPECT_EQ(text(panel(), "totalDamage"), "200");
    EXPECT_EQ(text(panel(), "nextBoostLevel"), "10");
    EXPECT_EQ(text(panel(), "reward"), "10");
    // No milestone lies below level 9, so the bar counts from 0: 9 / 10 = 0.9.
    EXPECT_FLOAT_EQ(fill(panel(), "fill"), 0.9F);
    // The bars as an upgrade screen has them: the bottom bar away.
    EXPECT_FALSE(BottomUIPanel::instance()->enabled());
}

TEST_F(TowerUpgradeScreenTest, EachMultiplierBuysByTheTable) {
    // Costs of levels 10 … 30 of rarity 2: 153, 176, 202, 233, 268, … 2503.
    struct Case {
        const char* button;
        const char* levelInc;
        long cost;
        bool affordable;
        float fillAfter;
        const char* reward;
    };
    setMoney(1000);
    // The balance stays at 1000 through all cases. Each preview fill is (9 + step) / 10, so ten
    // levels give 1.9, and the reward sums the milestones passed: 9 to 30 passes 10, 20 and 30,
    // hence 30.
    const Case cases[] = {
        {"multiply_1", "1", 153, true, 1.0F, "10"},
        {"multiply_10", "10", 3107, false, 1.9F, "10"},
        // Capped at the 21 levels left, through two more milestones.
        {"multiply_100", "21", 18174, false, 3.0F, "30"},
        // 153 + 176 + 202 + 233 = 764; the next 268 is over 1000.
        {"multiply_max", "4", 764, true, 1.3F, "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        click(panel(), c.button);
        EXPECT_EQ(text(panel(), "upgradeBtn.levelInc"), c.levelInc);
        EXPECT_EQ(text(panel(), "cost"), BigIntHelper::toDisplayString(c.cost));
        EXPECT_EQ(interactable(panel()), c.affordable);
        // Not clamped: past the milestone the bar runs over.
        EXPECT_FLOAT_EQ(fill(panel(), "fill_half"), c.fillAfter);
        EXPECT_EQ(text(panel(), "reward"), c.reward);
    }

    // Max follows the balance; the others only their button.
    setMoney(1032);
    // 764 + 268 = 1032, so the fifth level becomes affordable to the last coin. The display cuts
    // digits instead of rounding: 1032 reads 1.03k.
    EXPECT_EQ(text(panel(), "upgradeBtn.levelInc"), "5");
    EXPECT_EQ(text(panel(), "cost"), "1.03k");
    click(panel(), "multiply_10");
    setMoney(3107);
    EXPECT_TRUE(interactable(panel()));

    std::vector<std::string> seen;
    struct Watcher final : QelEventListener {
        std::vector<std::string>* seen;
        TowerItemPtr tower;
        // Reads the level from the inventory when the event arrives, so the recorded text shows
        // whether the event comes before or after the rise.
        void onEventTriggered(const std::string& id, const QelEventParamPtr&) override {
            seen->push_back(id + " at " + std::to_string(item(tower)->level));
        }
    };
    auto watcher = std::make_shared<Watcher>();
    watcher->seen = &seen;
    watcher->tower = firstTower;
    QelEventManager::instance().registerEvent(QelTutorialEventID::OnTowerUpgradeClicked, watcher);

    click(panel(), "upgradeBtn");
    EXPECT_EQ(item(firstTower)->level, 19);
    EXPECT_EQ(profile().getActiveSoftCurrencyMoney(), 0);
    // The event arrives while the tower is still at 9, although the purchase ends at 19: listeners
    // hear the click before the levels are added.
    EXPECT_EQ(seen, std::vector<std::string>{"Tutorial_OnTowerUpgradeClicked at 9"});
    EXPECT_EQ(text(panel(), "level"), "19");
    // The purchase spent the exact balance, so x10 stays chosen but cannot be paid again.
    EXPECT_FALSE(interactable(panel()));
}

TEST_F(TowerUpgradeScreenTest, AMilestonePaysOnceWhileTheScreenIsShown) {
    setMoney(100000);
    const std::int32_t flyIns = flyInsWaiting();
    // Level 9 to 19 passes one milestone, at 10, and so takes a single fly-in from the pool.
    click(panel(), "multiply_10");
    click(panel(), "upgradeBtn");
    EXPECT_EQ(item(firstTower)->level, 19);
    EXPECT_EQ(hardMoney(), 10);
    EXPECT_EQ(panel().rewardGained(), 10);
    EXPECT_EQ(flyInsWaiting(), flyIns - 1);
    // Choosing again or showing again pays nothing more.
    click(panel(), "multiply_1");
    showTower(towerOn(1));
    EXPECT_EQ(hardMoney(), 10);

    // Two milestones in one purchase pay both, and the preview says so.
    click(panel(), "multiply_100");
    // From 19 the step is cut to the 11 levels left, passing 20 and 30: 10 + 10 = 20. With the 10
    // already paid, the total becomes 30.
    EXPECT_EQ(text(panel(), "reward"), "20");
    click(panel(), "upgradeBtn");
    EXPECT_EQ(text(panel(), "level"), "MAX");
    EXPECT_EQ(hardMoney(), 30);

    // Off the screen a rise pays nothing.
    goTo(TzState::Quarvel_Battle);
    raiseTower(thirdTower, 15);
    EXPECT_EQ(hardMoney(), 30);
}

TEST_F(TowerUpgradeScreenTest, MaxShortOfTheNextLevelWaitsForTheBalance) {
    // One short of the 153 that level 10 costs, so Max finds nothing to buy.
    setMoney(152);
    click(panel(), "multiply_max");
    EXPECT_EQ(text(panel(), "upgradeBtn.levelInc"), "0");
    EXPECT_EQ(text(panel(), "cost"), "0");
    EXPECT_FALSE(interactable(panel()));
    // The click is sent although the button is off, to check that the purchase itself refuses a
    // step of zero.
    click(panel(), "upgradeBtn");
    EXPECT_EQ(item(firstTower)->level, 9);
    // The balance alone turns it on.
    profile().addActiveSoftCurrencyMoney(1);
    // The added coin makes exactly 153, and Max moves from 0 to 1 level without a new click.
    EXPECT_EQ(text(panel(), "upgradeBtn.levelInc"), "1");
    EXPECT_TRUE(interactable(panel()));
    // Another currency does not touch the screen.
    profile().addMoney(CurrencyType::Hard, 5);
    EXPECT_EQ(text(panel(), "upgradeBtn.levelInc"), "1");

    // A value outside the known types must end in a logged error that names the number.
    panel().ShowSelection(static_cast<UpgradeType>(7));
    EXPECT_EQ(log.errors().back(), "Upgrade Type Not Supported: 7");
}

TEST_F(TowerUpgradeScreenTest, AtTheCapNothingIsForSale) {
    raiseTower(firstTower, 21);
    showTower(towerOn(1));
    // The balance would cover any step, so the cap is the sole reason for an empty offer.
    setMoney(100000);
    for (const char* button : {"multiply_1", "multiply_10", "multiply_100", "multiply_max"}) {
        SCOPED_TRACE(button);
        click(panel(), button);
        EXPECT_EQ(text(panel(), "level"), "MAX");
        EXPECT_EQ(text(panel(), "nextBoostLevel"), "MAX");
        EXPECT_EQ(text(panel(), "upgradeBtn.levelInc"), "0");
        EXPECT_EQ(text(panel(), "cost"), "0");
        EXPECT_FALSE(interactable(panel()));
        for (const char* key : {"damageInc", "totalDamageInc", "multiplierInc", "attackSpeedInc"})
            EXPECT_EQ(text(panel(), key), "0") << key;
    }
    click(panel(), "upgradeBtn");
    EXPECT_EQ(item(firstTower)->level, 30);
    // An untouched balance shows that the click at the cap charges nothing.
    EXPECT_EQ(profile().getActiveSoftCurrencyMoney(), 100000);
}

TEST_F(TowerUpgradeScreenTest, ACostSkillRepricesTheOpenScreenAtOnce) {
    setMoney(100000);
    click(panel(), "multiply_10");
    EXPECT_EQ(text(panel(), "cost"), "3.10k");
    // Half price: the sum truncated once (1553.5), Max each level.
    towerOn(1)->updateUpgradeCostMultipler(0.5F);
    EXPECT_EQ(text(panel(), "cost"), "1.55k");
    click(panel(), "upgradeBtn");
    // The charge matches the price shown: 3107 × 0.5 = 1553.5, truncated to 1553. The tower is now
    // at level 19.
    EXPECT_EQ(profile().getActiveSoftCurrencyMoney(), 100000 - 1553);
    click(panel(), "multiply_max");
    // Max reaches the cap at 30, 11 levels up, and the balance of 98447 covers them at full price
    // too, so the step does not change when the skill ends.
    EXPECT_EQ(text(panel(), "upgradeBtn.levelInc"), "11");
    towerOn(1)->updateUpgradeCostMultipler(1.0F);
    // Levels 20 … 30 at full price.
    EXPECT_EQ(text(panel(), "cost"), "15.0k");
}

TEST_F(TowerUpgradeScreenTest, ThePortraitAndCancel) {
    click(panel(), "icon");
    EXPECT_TRUE(PortraitPopupUIPanel::instance()->enabled());
    PortraitPopupUIPanel::instance()->cleanUpAndHide();
    click(panel(), "cancel");
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    EXPECT_FALSE(panel().enabled());
    // Cancel has left the screen, so it is opened again to check that the back button leads to the
    // same state.
    showTower(towerOn(1));
    DevStateMachine::instance().backButton();
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
}

TEST_F(TowerUpgradeScreenTest, AScreenAskedForNoTowerGoesBackToTheMine) {
    // Passes a parameter whose tower is null. The checks follow a short run, after which the
    // machine must be back in the battle state with the reason logged.
    DevStateMachine::instance().goToState(TzState::Quarvel_TowerUpgrade, std::make_shared<TowerUpgradeStateParam>(nullptr));
    run(0.1);
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    EXPECT_EQ(log.errors().back(), "The tower upgrade screen needs a standing tower");
}

}  // namespace
}  // namespace ScreenTest
