/*
 * Opens the floor upgrade screen from a floor's row in a running sample mine and checks the
 * numbers and the monster model it shows. Setup builds and starts the mine, installs the states,
 * starts the machine and enters the battle state, where the rows' buttons are clicked. Tests
 * change the profile before opening the panel, which then shows the new values. The rest covers
 * missing data, both ways of leaving and entering without a chosen floor.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/mine/floor/FloorController.h"
#include "game/mine/floor/FloorNormalUI.h"
#include "game/mine/root/BattleStates.h"
#include "game/profile/records/FloorRecord.h"
#include "game/screens/floor/FloorUpgradeState.h"
#include "game/screens/floor/FloorUpgradeUIPanel.h"
#include "game/screens/upgrade/TowerUpgradeUIPanel.h"
#include "game/screens/upgrade/UpgradeStates.h"
#include "game/shell/uimodel/UISkelModelElement.h"
#include "tests/game/mine/MineFixture.h"
#include "tests/game/screens/ScreenSingletons.h"
#include "tests/support/PanelKeys.h"

namespace ScreenTest {
namespace {

using namespace Brask::Quarvel;
using namespace PanelTest;

// The sample mine of world "1" in the mine screen: floor 1 with tower tw01
// (reward multiplier 1 at level 1), floor 2 without a tower. Sample row 2
// of world 1: health 100, reward factor 4, one monster per level monster;
// floor level 1: 3 monsters of reward 4 every 2 s, level 2 every 1.975 s.
class FloorUpgradeUIPanelTest : public MineTest::MineFixture {
protected:
    FloorUpgradeUIPanelTest() { resetScreenSingletons(); }
    ~FloorUpgradeUIPanelTest() override { resetScreenSingletons(); }

    // This work sits in SetUp because ASSERT_TRUE returns from the enclosing function, which a
    // constructor does not allow.
    void SetUp() override {
        // Floors and tower are in the profile before makeRoot builds the mine from it.
        unlockFloors(2);
        giveTower("tw01", 1);
        root = makeRoot();
        ASSERT_TRUE(root);
        fillPools();
        root->initialize();
        root->start_();
        // Lets the mine run for one second before any state is entered.
        run(1.0);
        installBattleStates();
        installUpgradeStates();
        installFloorUpgradeState();
        initMachine();
        goTo(TzState::Quarvel_Battle);
    }

    // Needs the mine that SetUp builds; the reference is to the live row, so later checks see its
    // current look.
    const FloorNormalUI& row(std::int32_t floor) const {
        return *root->getFloorController(floor)->floorUIPanel()->floorNormalUI();
    }
    // The floor's information, opened from its row.
    const FloorUpgradeUIPanel& open(std::int32_t floor) {
        // Going back to the mine first lets a test call this again while the panel is still open.
        // The panel is one shared instance, so a reference from an earlier call shows the newly
        // opened floor.
        goTo(TzState::Quarvel_Battle);
        click(row(floor), "btn_lv_mineshaft");
        EXPECT_EQ(current(), TzState::Quarvel_FloorUpgrade);
        return *FloorUpgradeUIPanel::instance();
    }
    static void setFloorLevel(std::int32_t floor, std::int32_t level) {
        // Works on a copy and hands it over with upsert, so the level changes through the record
        // set and not behind its back. The world is fixed to "1".
        auto record = std::make_shared<FloorRecord>(*profile().getFloorRecord("1", floor));
        record->level = level;
        profile().floorRecordSet->upsert(record);
    }

    std::shared_ptr<QuarvelController> root;
};

TEST_F(FloorUpgradeUIPanelTest, TheRowsFloorButtonShowsTheFloorsMonsterNumbers) {
    const auto& panel = open(2);
    EXPECT_TRUE(panel.enabled());
    EXPECT_EQ(text(*panel.skel, UISkelModelElement::kModelName), "ui_monster_map1");
    EXPECT_EQ(text(panel, "monsterHP"), "100");
    // Monster reward 4 times the row's reward factor 4 gives 16.
    EXPECT_EQ(text(panel, "monsterDrop"), "16");
    EXPECT_EQ(text(panel, "respawnTime"), "2");
    EXPECT_EQ(panel.get("monsterCount").as<std::int32_t>(), 3);
    // No tower: the number 0.
    EXPECT_EQ(panel.get("rewardMultiplier").as<std::int32_t>(), 0);

    EXPECT_EQ(text(open(1), "rewardMultiplier"), "1");
    setFloorLevel(2, 2);
    // The fraction must appear in full: 1.975 is not rounded to 2.
    EXPECT_EQ(text(open(2), "respawnTime"), "1.975");
}

TEST_F(FloorUpgradeUIPanelTest, TheRowsTowerButtonOpensTheTowerUpgradeScreen) {
    click(row(1), "btn_lv_tower");
    EXPECT_EQ(current(), TzState::Quarvel_TowerUpgrade);
    // The screen must work on the very tower controller of floor 1, not on another one for the
    // same tower.
    EXPECT_EQ(TowerUpgradeUIPanel::instance()->towerCtrl(), root->getFloorController(1)->towerCtrl());
}

TEST_F(FloorUpgradeUIPanelTest, ALevelWithoutItsRowShowsZerosInsteadOfReadingBeforeTheTable) {
    // Level 0 lies below the first level row, so the lookup finds nothing.
    setFloorLevel(2, 0);
    const auto& panel = open(2);
    EXPECT_TRUE(panel.enabled());
    // Health comes from the world's floor row, which still exists; only the values taken from the
    // level row fall to zero.
    EXPECT_EQ(text(panel, "monsterHP"), "100");
    EXPECT_EQ(text(panel, "monsterDrop"), "0");
    EXPECT_EQ(text(panel, "respawnTime"), "0");
    EXPECT_EQ(panel.get("monsterCount").as<std::int32_t>(), 0);
    EXPECT_TRUE(log.contains("which has no level row"));
}

TEST_F(FloorUpgradeUIPanelTest, AnotherWorldShowsItsOwnMonsterModel) {
    // The mine stays the one built in SetUp; only the map ID changes, and the model name follows
    // it.
    profile().SetMapID("2");
    EXPECT_EQ(text(*open(2).skel, UISkelModelElement::kModelName), "ui_monster_map2");
}

TEST_F(FloorUpgradeUIPanelTest, LeavingHidesThePanelClearsTheModelAndLeavesTheRowFollowingItsFloor) {
    const auto& panel = open(2);
    // First way out: the panel's own button. The back button further down must lead to the same
    // place.
    click(panel, "cancel");
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    EXPECT_FALSE(panel.enabled());
    EXPECT_EQ(text(*panel.skel, UISkelModelElement::kModelName), "");

    open(2);
    DevStateMachine::instance().backButton();
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    // The row's own subscriptions go on: its arrow follows the cost multiplier.
    profile().addActiveSoftCurrencyMoney(mpz_class(8));
    // Guards the check that follows: with the arrow already on, halving the cost would prove
    // nothing.
    ASSERT_FALSE(row(2).floorUpgradeBtn->arrowEnabled());
    // The balance falls short of the full cost but is enough at half of it, so the arrow has to
    // appear without any change in money.
    root->getFloorController(2)->updateUpgradeCostMultipler(0.5f);
    EXPECT_TRUE(row(2).floorUpgradeBtn->arrowEnabled());
}

TEST_F(FloorUpgradeUIPanelTest, EnteringWithoutAFloorGoesBackToTheMine) {
    // No row was clicked, so no floor is chosen and the state sends the player back.
    goTo(TzState::Quarvel_FloorUpgrade);
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    EXPECT_FALSE(FloorUpgradeUIPanel::instance()->enabled());
    EXPECT_TRUE(log.contains("needs a floor"));
}

}  // namespace
}  // namespace ScreenTest
