#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "game/mine/root/MineSeams.h"
#include "game/profile/UserProfileController.h"
#include "game/shell/flow/DevMain.h"
#include "game/shell/flow/LaterParts.h"
#include "game/shell/startup/StartupSteps.h"
#include "tests/app/SampleMinePlay.h"

namespace {

using namespace Brask::Quarvel;
using ::testing::HasSubstr;
using ::testing::Not;

// The sample save "mine" with the tutorial's panel loaded from the bundles,
// as the start-up loads it when a step is due (the settings keep the
// tutorial off in play).
class TutorialPlayTest : public ::testing::Test, protected AppTest::SampleMinePlay {
protected:
    TutorialPlayTest() : SampleMinePlay("tutorial-play", "wait 10") {}
};

TEST_F(TutorialPlayTest, AResumeWithAnUpgradedTowerShowsTheEndOverlayUntilItsButton) {
    ASSERT_THAT(started, HasSubstr("state: Quarvel_Battle\n"));
    EXPECT_THAT(started, Not(HasSubstr("panel: TutorialUI")));
    play("tap floor1/btn_lv_tower");
    play("tap upgradeBtn");
    play("back");

    static_cast<void>(StartupSteps::instance().loadTutorialPanel());
    play("wait 1");
    ASSERT_TRUE(StartupSteps::instance().tutorialControllerExists());
    LaterParts& later = LaterParts::instance();
    EXPECT_FALSE(later.tutorialActive());  // loaded, not started
    EXPECT_EQ(later.tutorialStepId(), -1);

    // Steps up to choosing the first tower were done before a restart.
    UserProfileController::instance().UpdateTutorialProgress("Tutorial6_AttachTower");
    DevMain::instance()->showTutorial = true;
    MineSeams::instance().startTutorialController();
    const std::string end = play("wait 1");
    EXPECT_TRUE(later.tutorialActive());
    EXPECT_EQ(later.tutorialStepId(), 17);
    EXPECT_EQ(UserProfileController::instance().tutorialProgressSeq->content(), "TotalTutorialNum");
    EXPECT_THAT(end, HasSubstr("state: Quarvel_Battle\n"));
    EXPECT_THAT(end, HasSubstr("panel: TutorialUI\n"));
    EXPECT_THAT(end, HasSubstr("You are ready"));
    EXPECT_THAT(end, HasSubstr("  button: endButton\n"));
    EXPECT_THAT(end, Not(HasSubstr("Open the tower's upgrades")));

    const std::string after = play("tap endButton");
    EXPECT_FALSE(later.tutorialActive());
    EXPECT_EQ(later.tutorialStepId(), -1);
    EXPECT_THAT(after, HasSubstr("state: Quarvel_Battle\n"));
    EXPECT_THAT(after, Not(HasSubstr("panel: TutorialUI")));
    EXPECT_THAT(after, Not(HasSubstr("log: ")));
}

}  // namespace
