#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include <gmpxx.h>

#include "game/mine/root/GameForMine.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/shell/flow/DevMain.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/numbers/CurrencyType.h"
#include "game/shell/startup/StartupSteps.h"
#include "tests/app/SampleMinePlay.h"

namespace {

using namespace Brask::Quarvel;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// The sample save "mine" with the tutorial's panel loaded from the bundles,
// as the start-up loads it when a step is due (the save is past the tutorial).
class TutorialPlayTest : public ::testing::Test, protected AppTest::SampleMinePlay {
protected:
    TutorialPlayTest() : SampleMinePlay("tutorial-play", "wait 10") {}
};

TEST_F(TutorialPlayTest, AResumeWithAnUpgradedTowerShowsTheEndOverlayUntilItsButton) {
    ASSERT_THAT(started, HasSubstr("state: Quarvel_Battle\n"));
    EXPECT_THAT(started, Not(HasSubstr("panel: TutorialUI")));
    EXPECT_THAT(started, Not(HasSubstr("tutorial: ")));
    play("tap floor1/btn_lv_tower");
    play("tap upgradeBtn");
    play("back");

    static_cast<void>(StartupSteps::instance().loadTutorialPanel());
    play("wait 1");
    ASSERT_TRUE(StartupSteps::instance().tutorialControllerExists());
    GameForShell& game = GameForShell::instance();
    EXPECT_FALSE(game.tutorialActive());  // loaded, not started
    EXPECT_EQ(game.tutorialStepId(), -1);

    // Steps up to choosing the first tower were done before a restart.
    UserProfileController::instance().UpdateTutorialProgress("Tutorial6_AttachTower");
    DevMain::instance()->showTutorial = true;
    GameForMine::instance().startTutorialController();
    const std::string end = play("wait 1");
    EXPECT_TRUE(game.tutorialActive());
    EXPECT_EQ(game.tutorialStepId(), 17);
    EXPECT_EQ(UserProfileController::instance().tutorialProgressSeq->content(), "TotalTutorialNum");
    EXPECT_THAT(end, StartsWith("state: Quarvel_Battle\ntutorial: CleanUp\n"));
    EXPECT_THAT(end, HasSubstr("panel: TutorialUI\n"));
    EXPECT_THAT(end, HasSubstr("You are ready"));
    EXPECT_THAT(end, HasSubstr("  button: endButton\n"));
    EXPECT_THAT(end, Not(HasSubstr("Open the tower's upgrades")));

    const std::string after = play("tap endButton");
    EXPECT_FALSE(game.tutorialActive());
    EXPECT_EQ(game.tutorialStepId(), -1);
    EXPECT_THAT(after, HasSubstr("state: Quarvel_Battle\n"));
    EXPECT_THAT(after, Not(HasSubstr("panel: TutorialUI")));
    EXPECT_THAT(after, Not(HasSubstr("tutorial: ")));
    EXPECT_THAT(after, Not(HasSubstr("log: ")));
}

// A new player from an empty data folder, with the tutorial the settings
// turn on; `played` keeps what every command showed.
class NewPlayerTutorialPlayTest : public ::testing::Test, protected AppTest::SampleMinePlay {
protected:
    NewPlayerTutorialPlayTest() : SampleMinePlay(NewPlayer{}, "tutorial-new-player", "") { started = startUp(); }

    // The start-up played as the program plays it, up to the player's first screen.
    std::string startUp() {
        session().playStartUp();
        return session().screen().text();
    }
    // The program stops without a word and starts again.
    std::string stopAndStartAgain() {
        static_cast<void>(crashAndRestart(""));
        return startUp();
    }

    // The screen after command, which must show the tutorial at step.
    std::string at(const std::string& command, const std::string& step) {
        std::string shown = played(command);
        EXPECT_THAT(shown, HasSubstr("tutorial: " + step + "\n")) << "after " << command << ":\n" << shown;
        return shown;
    }
    // The intro to the first floor's tower, as a player goes through it.
    void playToTheDraw() {
        at("wait 3", "TutorialA2_StartingLineOne");  // the ship has come
        at("touch", "TutorialA3_StartingLineTwo");
        // The intro's steps share one overlay; each says its own line.
        EXPECT_THAT(at("touch", "TutorialA4_OutroMovie"), Not(HasSubstr("arrives")));
        at("wait 2", "Tutorial1_UnlockFirstFloor");  // the ship has left
        at("tap floor1/btn_newshaft_soft", "Tutorial2_GachaIcon");
        at("tap gachaBtn", "Tutorial3_RollFreeGacha");
        at("tap gachaButton_0", "Tutorial3b_PostRollGachaState");
    }
    void playToThePortrait() {
        at("tap result_bg", "Tutorial4_GoBackToMainScreen");
        at("tap cancel", "Tutorial5_ClickTower");
        // Held back during the tutorial: the gacha past its step, the back
        // key, the options.
        EXPECT_THAT(at("tap gachaBtn", "Tutorial5_ClickTower"), StartsWith("state: Quarvel_Battle\n"));
        const std::string back = at("back", "Tutorial5_ClickTower");
        EXPECT_THAT(back, StartsWith(Tolvenar::PlaySession::kBackHeldBack));  // the player is told
        EXPECT_THAT(back, Not(HasSubstr("popup: ")));
        EXPECT_THAT(at("tap optionsBtn", "Tutorial5_ClickTower"), StartsWith("state: Quarvel_Battle\n"));
        at("tap floor1/TowerPlaceholder", "Tutorial5A_ClickPortrait");
    }
    static std::string progress() { return UserProfileController::instance().tutorialProgressSeq->content(); }
};

TEST_F(NewPlayerTutorialPlayTest, ANewPlayerRunsTheEighteenStepsToTheEndButton) {
    EXPECT_THAT(started, StartsWith("state: Quarvel_Battle\ntutorial: TutorialA1_IntroMovie\n"));
    EXPECT_THAT(started, HasSubstr("The tutor's ship arrives. Wait a moment."));
    EXPECT_THAT(started, Not(HasSubstr("panel: left_bar_ui_panel")));  // the intro hides the bars
    EXPECT_THAT(at("touch", "TutorialA1_IntroMovie"), Not(HasSubstr("firstLine")));  // the ship is still coming
    playToTheDraw();
    const std::string drawn = all.substr(all.rfind("state: "));
    EXPECT_THAT(drawn, HasSubstr("state: Quarvel_Gacha\n"));
    // The gacha's back does nothing until the result is dismissed.
    EXPECT_THAT(at("back", "Tutorial3b_PostRollGachaState"), HasSubstr("state: Quarvel_Gacha\n"));
    playToThePortrait();
    // A tap on the card itself neither equips the tower nor leads on.
    EXPECT_THAT(at("tap tower_item", "Tutorial5A_ClickPortrait"), HasSubstr("text: none: \"nothing assigned\""));
    // The portrait's tap does not also close step 12, which waits for the popup's back.
    const std::string portrait = at("tap profile_pic", "Tutorial5B_BackToTowerSelection");
    EXPECT_THAT(portrait, HasSubstr("popup: portrait_popup_panel\n"));
    EXPECT_THAT(portrait, Not(HasSubstr("button: voButton\n")));  // no voice during the tutorial
    const std::string closed = at("tap portrait_popup_panel/cancel", "Tutorial6_AttachTower");
    EXPECT_THAT(closed, HasSubstr("state: Quarvel_TowerInventory\n"));
    const std::string placed = at("tap tower_item", "Tutorial_UpgradeInterval");
    EXPECT_THAT(placed, HasSubstr("state: Quarvel_Battle\n"));
    EXPECT_THAT(placed, HasSubstr("mine: floor 1: normal, tower tw04 level 1"));
    EXPECT_EQ(progress(), "Tutorial6_AttachTower");

    // The placed tower earns the money of a first upgrade while the player waits.
    at("wait 10", "Tutorial_UpgradeInterval");
    // Something received meanwhile (a gift of the makers, say) waits for the end.
    const auto& received = ConfirmReceiveInventoryPopupUIPanel::instance();
    received->EnqueueCash(50);
    received->ShowQueueUnattended();
    at("wait 30", "Tutorial7A_GoToUpgradePanel");
    // The drawn tower's first upgrade costs what the wait waited for: its button is live at once.
    EXPECT_THAT(at("tap floor1/btn_lv_tower", "Tutorial7B_UpgradeTower"), HasSubstr("  button: upgradeBtn\n"));
    const std::string upgraded = at("tap upgradeBtn", "CleanUp");
    EXPECT_THAT(upgraded, StartsWith("state: Quarvel_Battle\n"));  // back from the upgrade screen
    EXPECT_THAT(upgraded, HasSubstr("mine: floor 1: normal, tower tw04 level 2"));  // the upgrade went through
    EXPECT_THAT(upgraded, HasSubstr("You are ready"));
    EXPECT_THAT(upgraded, Not(HasSubstr("  button: dailyRewardBtn\n")));
    EXPECT_THAT(upgraded, Not(HasSubstr("popup: confirmation_receive_inventory_popup_panel")));
    EXPECT_EQ(progress(), "TotalTutorialNum");

    EXPECT_THAT(all, Not(HasSubstr("panel: bottom_ui_panel\n")));  // the bottom bar stays hidden throughout
    // Every step says how to go on, the taps, the waits and the steps without an overlay of their own too.
    for (const char* line : {"TutorialA2_StartingLineOne: \"Touch the screen to go on.\"",
                             "TutorialA3_StartingLineTwo: \"Touch the screen to go on.\"",
                             "TutorialA4_OutroMovie: \"The tutor's ship leaves. Wait a moment.\"",
                             "Tutorial3b_PostRollGachaState: \"Tap the drawn tower to go on.\"",
                             "Tutorial_UpgradeInterval: \"Your tower earns money: wait until you can raise its level.\""})
        EXPECT_THAT(all, HasSubstr(std::string("  text: ") + line + "\n"));
    const std::string after = played("tap endButton");
    EXPECT_THAT(after, StartsWith("state: Quarvel_Battle\n"));
    EXPECT_THAT(after, Not(HasSubstr("tutorial: ")));
    EXPECT_THAT(after, Not(HasSubstr("panel: TutorialUI")));
    EXPECT_THAT(after, HasSubstr("popup: confirmation_receive_inventory_popup_panel\n"));  // the queued cash
    EXPECT_THAT(played("tap confirmButton"),
                HasSubstr("panel: left_bar_ui_panel\n  button: gachaBtn\n  button: dailyRewardBtn\n"));
    EXPECT_THAT(all, Not(HasSubstr("log: ")));

    static_cast<void>(restart(""));
    const std::string again = startUp();
    EXPECT_THAT(again, StartsWith("state: Quarvel_Battle\n"));
    EXPECT_THAT(again, Not(HasSubstr("tutorial: ")));
    EXPECT_THAT(again, Not(HasSubstr("panel: TutorialUI")));
}

// The game saves on requests and pauses only: the player leaves the app for
// a moment (the pause saves), comes back, and then the program is killed.
TEST_F(NewPlayerTutorialPlayTest, StoppedAfterTheDrawTheGameResumesOnTheGachasWayBack) {
    playToTheDraw();
    at("away 5", "Tutorial3b_PostRollGachaState");
    EXPECT_EQ(progress(), "Tutorial3b_PostRollGachaState");  // the draw records the step after it
    const std::string resumed = stopAndStartAgain();
    EXPECT_THAT(resumed, StartsWith("state: Quarvel_Gacha\ntutorial: Tutorial4_GoBackToMainScreen\n"));
    EXPECT_THAT(resumed, HasSubstr("Go back to the mine"));
    EXPECT_THAT(resumed, HasSubstr("text: currency_0: \"0 tickets\""));  // the ticket spent, no new one
    EXPECT_THAT(resumed, Not(HasSubstr("log: ")));
}

TEST_F(NewPlayerTutorialPlayTest, StoppedAtThePortraitTheGameResumesAtTheFloorsTowerPlace) {
    playToTheDraw();
    playToThePortrait();
    at("away 5", "Tutorial5A_ClickPortrait");
    EXPECT_EQ(progress(), "Tutorial4_GoBackToMainScreen");  // the tower place records nothing
    const std::string resumed = stopAndStartAgain();
    EXPECT_THAT(resumed, StartsWith("state: Quarvel_Battle\ntutorial: Tutorial5_ClickTower\n"));
    EXPECT_THAT(resumed, HasSubstr("Tap the floor's tower place"));
    EXPECT_THAT(at("tap floor1/TowerPlaceholder", "Tutorial5A_ClickPortrait"), HasSubstr("state: Quarvel_TowerInventory\n"));
}

}  // namespace
