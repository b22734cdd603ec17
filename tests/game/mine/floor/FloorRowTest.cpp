#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/observable/ObservableSeqOps.h"
#include "framework/ui/scope/OnElementCallback.h"
#include "game/mine/adjusted/AdjustedTowerLevelInfo.h"
#include "game/mine/floor/FloorController.h"
#include "game/mine/floor/FloorNormalUI.h"
#include "game/mine/root/BattleStates.h"
#include "game/mine/towers/TowerController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/shell/flow/DevStateMachine.h"
#include "tests/game/mine/MineFixture.h"
#include "tests/support/PanelKeys.h"

namespace MineTest {
namespace {

using namespace Brask::Quarvel;
using namespace PanelTest;

// The rows of world "1" on the sample mine; floor 1 unlocked with tower
// tw01 (rarity 1: level 2 costs 25; skill 30 s, cool-down 300 s), floor 2
// unlocked without a tower. Floor level 2 costs 15.
class FloorRowTest : public MineFixture {
protected:
    void SetUp() override {
        unlockFloors(2);
        tower = giveTower("tw01", 1);
        root = makeRoot();
        ASSERT_TRUE(root);
        fillPools();
        root->initialize();
        root->start_();
        run(1.0);
        ASSERT_TRUE(floor(1)->isTowerExist());
    }

    // The game flow in the mine screen: the gated subscriptions act from here on.
    static void enterMine() {
        installBattleStates();
        initMachine();
        goTo(TzState::Quarvel_Battle);
    }
    std::shared_ptr<FloorController> floor(std::int32_t row) const { return root->getFloorController(row); }
    // The normal face of a row, as its widget reads it.
    const FloorNormalUI& face(std::int32_t row) const { return *floor(row)->floorUIPanel()->floorNormalUI(); }
    static void setSoftMoney(const mpz_class& amount) {
        profile().reduceActiveSoftCurrencyMoney(profile().getActiveSoftCurrencyMoney());
        profile().addActiveSoftCurrencyMoney(amount);
    }
    static TowerItemPtr item(const TowerItemPtr& tower) { return InventoryController::instance().getTowerItem(tower->itemID); }

    std::shared_ptr<QuarvelController> root;
    TowerItemPtr tower;
};

TEST_F(FloorRowTest, TheRowShowsItsNumberItsLevelsAndItsTowerSlot) {
    const auto& towered = face(1);
    EXPECT_EQ(text(towered, "floor"), "1");
    EXPECT_EQ(text(towered, "bg.spriteName"), "map_1_floor");
    EXPECT_EQ(text(towered, "TowerPlaceholder.state"), "exist");
    EXPECT_TRUE(towered.towerUpgradeBtn->enabled());
    EXPECT_TRUE(towered.towerSkillBtn->enabled());
    EXPECT_EQ(text(towered, "btn_lv_tower.level"), "1");
    EXPECT_EQ(text(towered, "btn_skill_tower.skillButton.state"), "reduceRespawnTime");
    EXPECT_EQ(text(towered, "btn_lv_mineshaft.level"), "1");
    EXPECT_TRUE(towered.floorUpgradeBtn->interactable());

    // Without a tower: the empty slot, no tower buttons, level "1".
    const auto& bare = face(2);
    EXPECT_EQ(text(bare, "TowerPlaceholder.state"), "empty");
    EXPECT_FALSE(bare.towerUpgradeBtn->enabled());
    EXPECT_FALSE(bare.towerSkillBtn->enabled());
    EXPECT_FALSE(bare.towerSkillActiveFx->enabled());
    EXPECT_EQ(text(bare, "btn_lv_tower.level"), "1");

    // The whole face is mounted under the key shown in both working states.
    EXPECT_EQ(text(*floor(1)->floorUIPanel(), "normal,unlock.btn_lv_mineshaft.level"), "1");
}

TEST_F(FloorRowTest, TheMoneyBoxFlagTurnsOnceWithThePileAndALockedFloorKeepsItsText) {
    enterMine();
    auto& pile = *floor(2)->currentMoneySeq();
    std::int32_t writes = 0;
    const auto watch =
        LumEngine::observable::Observable::onAnyChange(face(2).currenyBoxAnim, [&writes] { ++writes; });
    pile.setContent(mpz_class(1200));
    EXPECT_EQ(text(face(2), "money"), "1.20k");
    EXPECT_TRUE(face(2).currenyBoxAnimEnabled());
    EXPECT_TRUE(animatorFlag(face(2), "ani_currency_box"));
    pile.setContent(mpz_class(1500));
    pile.setContent(mpz_class(0));
    EXPECT_FALSE(animatorFlag(face(2), "ani_currency_box"));
    EXPECT_EQ(writes, 2);  // on once, off once

    // A floor that is not unlocked shows no pile whatever its money cell does.
    floor(3)->currentMoneySeq()->setContent(mpz_class(99));
    LumEngine::Dynamic shown;
    EXPECT_FALSE(floor(3)->floorUIPanel()->floorNormalUI()->tryGetValue("money", shown));
    EXPECT_FALSE(floor(3)->floorUIPanel()->floorNormalUI()->currenyBoxAnimEnabled());
}

TEST_F(FloorRowTest, TheArrowsFollowTheBalanceOnlyFromTheBattleInitialisationOn) {
    setSoftMoney(mpz_class(1000));
    // Before the game flow reaches state 10, balance changes move no arrow...
    EXPECT_FALSE(face(1).floorUpgradeBtn->arrowEnabled());
    EXPECT_FALSE(face(1).towerUpgradeBtn->arrowEnabled());
    // ... while the floor's cost multiplier moves the floor arrow at once.
    floor(1)->updateUpgradeCostMultipler(0.5f);
    EXPECT_TRUE(face(1).floorUpgradeBtn->arrowEnabled());
    EXPECT_FALSE(face(1).towerUpgradeBtn->arrowEnabled());

    enterMine();
    floor(1)->updateUpgradeCostMultipler(1.0f);
    floor(1)->towerCtrl()->updateUpgradeCostMultipler(0.5f);
    // Floor level 2 (15) compares untruncated; tower level 2 (25) pays the
    // truncated price of the one-level purchase.
    struct Case {
        float floorMultiplier;
        long balance;
        bool floorArrow;
        bool towerArrow;
    } cases[] = {
        {1.0f, 14, false, true},  // 12.5 -> 12 for the tower
        {1.0f, 15, true, true},
        {0.5f, 7, false, false},  // 7 < 7.5
        {0.5f, 8, true, false},
        {1.0f, 11, false, false},
        {1.0f, 12, false, true},
    };
    for (const auto& c : cases) {
        floor(1)->updateUpgradeCostMultipler(c.floorMultiplier);
        setSoftMoney(mpz_class(c.balance));
        EXPECT_EQ(face(1).floorUpgradeBtn->arrowEnabled(), c.floorArrow) << c.floorMultiplier << " " << c.balance;
        EXPECT_EQ(face(1).towerUpgradeBtn->arrowEnabled(), c.towerArrow) << c.floorMultiplier << " " << c.balance;
    }
}

TEST_F(FloorRowTest, LevelRisesRewriteTheButtonsAndTheirArrowsAtTheTop) {
    enterMine();
    setSoftMoney(mpz_class(30));
    ASSERT_TRUE(face(1).towerUpgradeBtn->arrowEnabled());
    floor(1)->towerCtrl()->upgradeTower(1);
    EXPECT_EQ(text(face(1), "btn_lv_tower.level"), "2");
    // The arrow now weighs the next level's price, not the one just bought.
    const mpz_class level3 = AdjustedTowerLevelInfo::GetAdjustedTowerLevelInfo(1, 3)->softCurrencyCost();
    EXPECT_EQ(face(1).towerUpgradeBtn->arrowEnabled(), mpz_class(30) >= level3);

    const std::int32_t towerTop = AdjustedTowerLevelInfo::RarityCount(1);
    floor(1)->towerCtrl()->upgradeTower(towerTop - 2);
    EXPECT_EQ(text(face(1), "btn_lv_tower.level"), "MAX");
    setSoftMoney(mpz_class("1000000000000000000000000"));
    EXPECT_FALSE(face(1).towerUpgradeBtn->arrowEnabled());

    const std::int32_t floorTop = static_cast<std::int32_t>(AdjustedMonsterLevelInfo::AllValues().size());
    profile().upgradeFloor("1", 1, floorTop - 1);
    // The floor button never reads "MAX": at the last level it only stops.
    EXPECT_EQ(text(face(1), "btn_lv_mineshaft.level"), std::to_string(floorTop));
    EXPECT_FALSE(face(1).floorUpgradeBtn->interactable());
    EXPECT_FALSE(face(1).floorUpgradeBtn->arrowEnabled());
}

TEST_F(FloorRowTest, TheTowerSlotOpensTheTowerInventoryForItsFloor) {
    enterMine();
    click(face(2), "TowerPlaceholder");
    EXPECT_EQ(current(), TzState::Quarvel_TowerInventory);
}

TEST_F(FloorRowTest, TheSkillRunsThenCoolsDownAndClicksMeanwhileAreIgnored) {
    enterMine();
    const auto& row = face(1);
    click(row, "btn_skill_tower.skillButton");
    const auto started = item(tower)->lastSkillInvokedTime;
    ASSERT_TRUE(item(tower)->isSkillActive());
    EXPECT_EQ(text(row, "btn_skill_tower.state"), "activated");
    EXPECT_TRUE(row.towerSkillActiveFx->enabled());
    EXPECT_DOUBLE_EQ(countdownOf(row, "btn_skill_tower.timer"), 30.0);

    // A click while the skill runs leaves it as it is.
    advanceClock(10.0);
    click(row, "btn_skill_tower.skillButton");
    EXPECT_EQ(item(tower)->lastSkillInvokedTime, started);

    advanceClock(20.0);
    timeUp(row, "btn_skill_tower.timer");
    EXPECT_EQ(text(row, "btn_skill_tower.state"), "activated");
    EXPECT_FALSE(row.towerSkillActiveFx->enabled());
    EXPECT_DOUBLE_EQ(countdownOf(row, "btn_skill_tower.timer"), 300.0);

    // ... and so does one while it cools down.
    advanceClock(100.0);
    ASSERT_TRUE(item(tower)->isCoolingDown());
    click(row, "btn_skill_tower.skillButton");
    EXPECT_EQ(item(tower)->lastSkillInvokedTime, started);

    advanceClock(200.0);
    timeUp(row, "btn_skill_tower.timer");
    EXPECT_EQ(text(row, "btn_skill_tower.state"), "skillButton");
    click(row, "btn_skill_tower.skillButton");
    EXPECT_NE(item(tower)->lastSkillInvokedTime, started);
}

TEST_F(FloorRowTest, EachCountdownsEndActsOnceHoweverManyViewsReportIt) {
    enterMine();
    const auto& row = face(1);
    click(row, "btn_skill_tower.skillButton");
    // Two views of one countdown each call the end they found.
    const auto skillEnd = LumHost::UI::unboxCallback(row.get("btn_skill_tower.timer.timeUpCallback"));
    skillEnd(LumEngine::Dynamic(), {});
    const auto cooldownEnd = LumHost::UI::unboxCallback(row.get("btn_skill_tower.timer.timeUpCallback"));
    advanceClock(100.0);
    skillEnd(LumEngine::Dynamic(), {});
    // The cool-down started once and was not started over.
    EXPECT_EQ(text(row, "btn_skill_tower.state"), "activated");
    EXPECT_DOUBLE_EQ(countdownOf(row, "btn_skill_tower.timer"), 300.0);
    cooldownEnd(LumEngine::Dynamic(), {});
    cooldownEnd(LumEngine::Dynamic(), {});
    EXPECT_EQ(text(row, "btn_skill_tower.state"), "skillButton");
    // A late report of the finished skill starts no second cool-down.
    skillEnd(LumEngine::Dynamic(), {});
    EXPECT_EQ(text(row, "btn_skill_tower.state"), "skillButton");
}

TEST_F(FloorRowTest, ARestoredSkillCountsItsTimeLeftThenTheWholeCooldown) {
    InventoryController::instance().invokeTowerSkill(tower->itemID);
    advanceClock(12.0);
    root->clear();
    root->initialize();
    root->start_();
    run(1.0);
    const auto& row = face(1);
    EXPECT_EQ(text(row, "btn_skill_tower.state"), "activated");
    EXPECT_NEAR(countdownOf(row, "btn_skill_tower.timer"), 18.0, 1e-6);
    EXPECT_TRUE(row.towerSkillActiveFx->enabled());
    timeUp(row, "btn_skill_tower.timer");
    EXPECT_DOUBLE_EQ(countdownOf(row, "btn_skill_tower.timer"), 300.0);

    // Restored while cooling down: the cool-down's time left.
    advanceClock(118.0);
    root->clear();
    root->initialize();
    root->start_();
    run(1.0);
    EXPECT_EQ(text(face(1), "btn_skill_tower.state"), "activated");
    EXPECT_FALSE(face(1).towerSkillActiveFx->enabled());
    EXPECT_NEAR(countdownOf(face(1), "btn_skill_tower.timer"), 200.0, 1e-6);
}

TEST_F(FloorRowTest, PlacingAndRemovingATowerFollowsTheFloorsRecord) {
    enterMine();
    const auto second = giveTower("tw03");
    floor(2)->setTower(second);
    run(1.0);
    EXPECT_EQ(text(face(2), "TowerPlaceholder.state"), "exist");
    EXPECT_TRUE(face(2).towerUpgradeBtn->enabled());
    EXPECT_EQ(text(face(2), "btn_skill_tower.skillButton.state"), "reduceUpgradeCost");

    floor(2)->setTower(nullptr);
    run(1.0);
    EXPECT_EQ(text(face(2), "TowerPlaceholder.state"), "empty");
    EXPECT_FALSE(face(2).towerUpgradeBtn->enabled());
    EXPECT_FALSE(face(2).towerSkillBtn->enabled());
}

}  // namespace
}  // namespace MineTest
