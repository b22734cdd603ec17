#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/app/SampleMinePlay.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A session on the build's assets and the sample save "mine" (towers on
// floors 1 to 3, the elevator and the bank at level 11 with managers),
// started up to the mine and left earning for two minutes.
class UpgradeScreensPlayTest : public ::testing::Test, protected AppTest::SampleMinePlay {
protected:
    UpgradeScreensPlayTest() : SampleMinePlay("upgrade-play", "wait 120") {}
};

TEST_F(UpgradeScreensPlayTest, ATowersScreenBuysTheMostToItsCapAndTheArrowsWalkOnToTheBank) {
    ASSERT_THAT(started, HasSubstr("state: Quarvel_Battle\n"));
    const std::string tower = play("tap floor1/btn_lv_tower");
    EXPECT_THAT(tower, HasSubstr("state: Quarvel_TowerUpgrade\npanel: top_bar_ui_panel\n"));
    EXPECT_THAT(tower, HasSubstr("panel: tower_upgrade_panel\n"));
    EXPECT_THAT(tower, Not(HasSubstr("tower_icon")));  // the portrait is art, not text
    EXPECT_THAT(tower, HasSubstr("  text: level: \"Level 1\"\n"));
    EXPECT_THAT(tower, Not(HasSubstr("bottom_ui_panel")));

    const std::string most = play("tap multiply_max");
    EXPECT_THAT(most, HasSubstr("  text: levelInc: \"+19 levels\"\n"));
    EXPECT_THAT(most, HasSubstr("  text: cost: \"Cost 2.20k\"\n"));
    const std::string bought = play("tap upgradeBtn");
    EXPECT_THAT(bought, HasSubstr("  text: level: \"Level MAX\"\n"));
    EXPECT_THAT(bought, HasSubstr("mine: floor 1: normal, tower tw01 level 20,"));
    // The milestones' super cash on the sample's 1,000.
    EXPECT_THAT(bought, HasSubstr("  text: currency_2: \"1.02k\"\n"));

    // On to floor 2's tower, still at level 1, then floor 3's, of a higher rarity.
    EXPECT_THAT(play("tap arrowRight"), HasSubstr("  text: level: \"Level 1\"\n"));
    EXPECT_THAT(play("tap arrowRight"), HasSubstr("  text: rarity2: \"★★\"\n"));
    const std::string bank = play("tap arrowRight");
    EXPECT_THAT(bank, HasSubstr("state: Quarvel_BankUpgrade\n"));
    EXPECT_THAT(bank, HasSubstr("  button: icon\n"));  // the manager's portrait
    EXPECT_THAT(bank, HasSubstr("  text: level: \"Level 11\"\n"));
    const std::string elevator = play("tap arrowRight");
    EXPECT_THAT(elevator, HasSubstr("state: Quarvel_ElevatorUpgrade\n"));
    EXPECT_THAT(elevator + bank, Not(HasSubstr("manager_icon")));

    const std::string back = play("back");
    EXPECT_THAT(back, HasSubstr("state: Quarvel_Battle\n"));
    EXPECT_THAT(back, HasSubstr("panel: bottom_ui_panel\n"));
    EXPECT_THAT(back, Not(HasSubstr("upgrade_panel")));
    EXPECT_THAT(back, Not(HasSubstr("log: ")));
}

TEST_F(UpgradeScreensPlayTest, TheStationsLevelButtonsInTheMineOpenTheElevatorsAndTheBanksScreens) {
    EXPECT_THAT(started, HasSubstr("  button: btn_lv_elevator\n"));
    EXPECT_THAT(started, HasSubstr("  button: btn_lv_bank\n"));
    const std::string elevator = play("tap btn_lv_elevator");
    EXPECT_THAT(elevator, HasSubstr("state: Quarvel_ElevatorUpgrade\n"));
    EXPECT_THAT(elevator, Not(HasSubstr("  button: btn_lv_bank\n")));  // the mine's own buttons are for the mine screen
    EXPECT_THAT(play("back"), HasSubstr("state: Quarvel_Battle\n"));
    const std::string bank = play("tap btn_lv_bank");
    EXPECT_THAT(bank, HasSubstr("state: Quarvel_BankUpgrade\n"));
    EXPECT_THAT(bank, HasSubstr("  text: level: \"Level 11\"\n"));
    EXPECT_THAT(play("back") + bank + elevator, Not(HasSubstr("log: ")));
}

}  // namespace
