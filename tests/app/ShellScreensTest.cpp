/*
 * Plays the game through text commands and checks the text that comes back: panels, buttons,
 * popups, red dots and the current state. The fixture brings a new session to the mine and keeps
 * that first output for the tests. Tests also change the game directly through its singletons,
 * between commands; such a change is seen in the output of the next command, which is why a short
 * wait follows it. Some results, such as a dialog's answer or a daily limit, are read from the
 * game's objects instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include <unistd.h>

#include <fmt/format.h>

#include "app/PlaySession.h"
#include "framework/foundation/concurrent/Future.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/data/rows/DailyLimitInfo.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/notifier/NotifyController.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "game/shell/popup/InputTextPopupUIPanel.h"
#include "game/shell/popup/PortraitPopupUIPanel.h"
#include "game/shell/popup/TipsPopupUIPanel.h"
#include "tests/app/SessionSingletons.h"
#include "tests/app/WithoutTutorial.h"

namespace {

using namespace Brask::Quarvel;
using ::testing::HasSubstr;
using ::testing::Not;

namespace fs = std::filesystem;

// A session on the build's assets, started up to the mine.
class ShellScreensTest : public ::testing::Test {
protected:
    ShellScreensTest() {
        AppTest::resetSessionSingletons();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id together give each test a folder of its own, even
        // when several run at once.
        root_ = fs::temp_directory_path() / fmt::format("shell-screens-{}-{}", info->name(), ::getpid());
        fs::remove_all(root_);
        session_.emplace(AppTest::withoutTutorial({root_ / "data", TOLVENAR_ASSETS, root_ / "cloud"}));
        mine = session_->execute("wait 10");
    }
    ~ShellScreensTest() override {
        // Ended by hand because the member would otherwise outlive the singleton reset and the
        // folder's removal below.
        session_.reset();
        AppTest::resetSessionSingletons();
        fs::remove_all(root_);
    }
    std::string run(const std::string& command) { return session_->execute(command); }

    // What the session showed on reaching the mine, before the test did anything.
    std::string mine;

private:
    fs::path root_;
    std::optional<Tolvenar::PlaySession> session_;
};

TEST_F(ShellScreensTest, TheMineShowsTheMoneyInMoneyTextAndTheBottomBarRoutesToItsScreens) {
    ASSERT_THAT(mine, HasSubstr("state: Quarvel_Battle\n"));
    // One unbroken string, so the buttons must come in this order with nothing between them. A red
    // dot on one of them would also break the match, since it is written before the line's end.
    EXPECT_THAT(mine, HasSubstr("panel: bottom_ui_panel\n  button: iap\n  button: boost\n  button: watch\n"
                                "  button: inventory\n  button: map\n"));
    // 1234 is shown in thousands with two decimals, 1.23k, and the last digit is dropped. The
    // match also needs a new profile to start with too little soft money to change those digits.
    UserProfileController::instance().addMoney(CurrencyType::Soft, mpz_class(1234));
    EXPECT_THAT(run("wait 0.1"), HasSubstr("panel: top_bar_ui_panel\n  text: currency_1: \"1.23k\"\n  text: currency_2: \"0\"\n"));

    for (const auto& [button, screen] : {std::pair{"map", "Quarvel_WorldMap"}, std::pair{"iap", "Quarvel_Shop"},
                                         std::pair{"boost", "Quarvel_BoostInventory"},
                                         std::pair{"inventory", "Quarvel_MineOverview"}}) {
        EXPECT_THAT(run(std::string("tap ") + button), HasSubstr(fmt::format("state: {}\n", screen)));
        // Goes back through the state machine, so the loop does not depend on how each screen is
        // closed. The ASSERT below matters because the next tap needs the mine's bottom bar.
        DevStateMachine::instance().goToState(TzState::Quarvel_Battle);
        ASSERT_THAT(run("wait 0.1"), HasSubstr("state: Quarvel_Battle\n"));
    }
}

TEST_F(ShellScreensTest, TheAdOffersAdvertisementIsNamedByTheOffersTitle) {
    const std::string offer = run("tap watch");
    EXPECT_THAT(offer, HasSubstr("panel: request_ad_popup_panel\n  text: title: \"Ad boost\"\n"));
    EXPECT_THAT(run("tap watchButton"), HasSubstr("ad: Ad boost (watch, close or fail)\n"));
    // Once the ad has been watched, no ad may still be waiting for an answer.
    EXPECT_THAT(run("ad watch"), Not(HasSubstr("ad: ")));
    EXPECT_EQ(UserProfileController::instance().getDailyLimitRemaining(DailyLimitType::AdBoost_watchAd), 5);
}

TEST_F(ShellScreensTest, AWorldMapFlagPutsARedDotBesideTheMapButton) {
    EXPECT_THAT(mine, Not(HasSubstr("(red dot)")));
    NotifyController::instance().ActivateNotifier("world_2");
    EXPECT_THAT(run("wait 0.1"), HasSubstr("  button: map (red dot)\n"));
    // Both changes are made before the next output, so it shows the mine with only bountyMission
    // active. This proves that bountyMission brings up no dot, and not merely that the map's dot
    // goes away.
    NotifyController::instance().ActivateNotifier("bountyMission");
    NotifyController::instance().DeactivateNotifier("world_2");
    EXPECT_THAT(run("wait 0.1"), Not(HasSubstr("(red dot)")));
}

TEST_F(ShellScreensTest, TheConfirmationAndInputDialogsAreOnTheStackInTheCurrentLanguage) {
    // The first argument is a text key, shown below as its sentence. The returned future is kept
    // because the player's answer arrives through it after the tap.
    const auto asked =
        ConfirmationPopupUIPanel::instance()->inquire("Message_ErrorFailedToSave", "OK", ConfirmationPopupUIPanel::Avatar::Quit, false);
    const std::string shown = run("wait 0.1");
    EXPECT_THAT(shown, HasSubstr("panel: confirmation_popup_panel\n  text: message: \"The game could not be saved.\"\n"
                                 "  text: label: \"OK\"\n  button: confirmButton\n"
                                 "  button: cancelButton\n"));
    EXPECT_THAT(shown, Not(HasSubstr("button: watchButton")));
    EXPECT_THAT(shown, HasSubstr("popup: confirmation_popup_panel\n"));
    EXPECT_THAT(run("tap confirmButton"), Not(HasSubstr("confirmation_popup_panel")));
    // Fatal, because the value may be read only once the future has completed.
    ASSERT_TRUE(asked.isCompleted());
    EXPECT_EQ(asked.value(), ConfirmationResponse::Confirm);

    const auto typed = InputTextPopupUIPanel::instance()->inquire(12, "Your name", "Five letters or more", true);
    EXPECT_THAT(run("wait 0.1"), HasSubstr("panel: input_text_popup_panel\n  text: title: \"Your name\"\n"
                                   "  text: description: \"Five letters or more\"\n"));
    // The button is named with its panel, as the confirmation dialog has a cancelButton too.
    // Cancelling ends the future as a failure, not with an empty text.
    EXPECT_THAT(run("tap input_text_popup_panel/cancelButton"), Not(HasSubstr("popup: input_text_popup_panel")));
    EXPECT_TRUE(typed.isFailure());
}

TEST_F(ShellScreensTest, TheTipsAndThePortraitShowTheirTextsAndCloseByName) {
    TipsPopupUIPanel::instance()->showPanel();
    const std::string tips = run("wait 0.1");
    EXPECT_THAT(tips, HasSubstr("panel: tips_panel\n"));
    EXPECT_THAT(tips, HasSubstr("popup: tips_panel\n"));
    // Starts at the colon, so the tip may stand in a text field of whatever name.
    EXPECT_THAT(tips, HasSubstr(": \"Upgrade your floors to earn more with every kill.\"\n"));
    EXPECT_THAT(run("tap cancelbutton"), Not(HasSubstr("tips_panel")));

    std::shared_ptr<const TowerInfo> pebble;
    // Fatal, because the row is dereferenced on the next line. The fixture's run up to the mine
    // comes first, so the lookup happens after startup.
    ASSERT_TRUE(TowerInfoManager::instance()->tryGetValue("tw01", pebble));
    PortraitPopupUIPanel::instance()->ShowPortrait(*pebble);
    const std::string portrait = run("wait 0.1");
    EXPECT_THAT(portrait, HasSubstr("panel: portrait_popup_panel\n  text: displayName: \"Pebble\"\n"
                                    "  text: greeting: \"Pebble reporting for duty!\"\n  button: voButton\n"));
    EXPECT_THAT(portrait, HasSubstr("popup: portrait_popup_panel\n"));
    EXPECT_THAT(run("tap cancel"), Not(HasSubstr("portrait_popup_panel")));
}

}  // namespace
