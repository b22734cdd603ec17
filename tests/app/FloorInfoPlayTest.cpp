#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/app/SampleMinePlay.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The sample save "mine" played up to its mine: floors 1 to 3 with towers,
// floors 4 and 5 without.
class FloorInfoPlayTest : public ::testing::Test, protected AppTest::SampleMinePlay {
protected:
    FloorInfoPlayTest() : SampleMinePlay("floor-info-play", "wait 10") {}
};

TEST_F(FloorInfoPlayTest, TheFloorsButtonShowsItsMonstersUnderTheTopBarAndBackReturnsToTheMine) {
    ASSERT_THAT(started, HasSubstr("state: Quarvel_Battle\n"));
    // The bar shows the idle income the save's mine earns.
    EXPECT_THAT(started, Not(HasSubstr("idleMoney: \"0/s\"")));
    const std::string info = play("tap floor4/btn_lv_mineshaft");
    EXPECT_THAT(info, HasSubstr("state: Quarvel_FloorUpgrade\npanel: top_bar_ui_panel\n"));
    EXPECT_THAT(info, HasSubstr("panel: floor_upgrade_panel\n"));
    EXPECT_THAT(info, HasSubstr("  text: monsterCount: \"3\"\n"));
    EXPECT_THAT(info, HasSubstr("  text: rewardMultiplier: \"x0\"\n"));  // no tower there
    EXPECT_THAT(info, Not(HasSubstr("bottom_ui_panel")));
    EXPECT_THAT(info, Not(HasSubstr("log: ")));

    const std::string back = play("back");
    EXPECT_THAT(back, HasSubstr("state: Quarvel_Battle\n"));
    EXPECT_THAT(back, Not(HasSubstr("floor_upgrade_panel")));

    // The cancel button leaves as well.
    play("tap floor1/btn_lv_mineshaft");
    EXPECT_THAT(play("tap cancel"), HasSubstr("state: Quarvel_Battle\n"));
}

}  // namespace
