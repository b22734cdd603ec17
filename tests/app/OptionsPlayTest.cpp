/*
 * Plays the options screen and the popups through text commands and reads the screen printed after
 * each one. The fixture brings a session to the mine before a test begins and keeps that first
 * output for the test to check. Rewards and the rating question are started directly on their game
 * objects, and the next command then runs the frames in which their popups appear. The session
 * works through process-wide singletons, so these are reset before it is built and after it is
 * destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include <fmt/format.h>

#include "app/PlaySession.h"
#include "framework/ui/scope/OnElementCallback.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/options/ConfirmRatingPopupUIPanel.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "platform/Engine.h"
#include "tests/app/SessionSingletons.h"
#include "tests/app/WithoutTutorial.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

namespace fs = std::filesystem;

// One session on the build's assets, started up to the mine.
class OptionsPlayTest : public ::testing::Test {
protected:
    OptionsPlayTest() {
        AppTest::resetSessionSingletons();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() / fmt::format("options-play-{}-{}", info->name(), ::getpid());
        fs::remove_all(root_);
        session_.emplace(AppTest::withoutTutorial({root_ / "data", TOLVENAR_ASSETS, root_ / "cloud"}));
        // Ten seconds of game cover the start-up, so each test begins on the mine screen with the
        // menu bars shown.
        started = session_->execute("wait 10");
    }
    ~OptionsPlayTest() override {
        session_.reset();
        AppTest::resetSessionSingletons();
        fs::remove_all(root_);
    }

    std::string play(const std::string& command) { return session_->execute(command); }
    // Answers the open confirmation question with Confirm.
    static void confirm() {
        // Calls the button's stored click callback directly instead of tapping it by name. No
        // frame runs here, so a test needs another command before the effect shows on screen.
        const auto& question = Brask::Quarvel::ConfirmationPopupUIPanel::instance()->confirmButton();
        LumHost::UI::unboxCallback(question->get("leftClickCallback"))(LumEngine::Dynamic(), {});
    }

    std::string started;

private:
    fs::path root_;
    std::optional<Tolvenar::PlaySession> session_;
};

TEST_F(OptionsPlayTest, TheTopBarLeadsToTheOptionsAndEachButtonAnswers) {
    // The two lines are matched as one text, so the top bar has to be the first panel listed after
    // the state.
    EXPECT_THAT(started, HasSubstr("state: Quarvel_Battle\npanel: top_bar_ui_panel\n"));
    EXPECT_THAT(started, HasSubstr("  button: optionsBtn\n"));

    const std::string options = play("tap optionsBtn");
    EXPECT_THAT(options, HasSubstr("state: Quarvel_Options\npanel: option_panel\n"));
    EXPECT_THAT(options, Not(HasSubstr("top_bar_ui_panel")));  // no bars on this screen
    EXPECT_THAT(options, HasSubstr("text: powersaveMinutes: \"10 min\""));
    EXPECT_THAT(options, HasSubstr("text: cloudPlayButtonState: \"Off\""));
    EXPECT_THAT(options, HasSubstr("button: saveToCloudButton (not interactable)"));
    EXPECT_THAT(options, HasSubstr("text: languageName: \"English\""));
    EXPECT_THAT(options, Not(HasSubstr("log: ")));

    // The setting starts at 10 minutes, so the first tap wraps round to 0 and three taps bring it
    // back to 10. Only 0 counts as "Off".
    for (const char* minutes : {"0", "5", "10"}) {
        const std::string cycled = play("tap powersaveToggleButton");
        EXPECT_THAT(cycled, HasSubstr(fmt::format("text: powersaveMinutes: \"{} min\"", minutes)));
        EXPECT_THAT(cycled, HasSubstr(fmt::format("text: powersaveToggleButtonState: \"{}\"",
                                                  std::string(minutes) == "0" ? "Off" : "On")));
    }
    EXPECT_THAT(play("tap notificationsToggleButton"), HasSubstr("text: notificationsToggleButtonState: \"Off\""));
    // Each slider is checked on screen and in the stored preference. The fallback of 1.0 differs
    // from 0.25, so a preference that was not written fails the check; 0.25 is exact in binary,
    // which lets the floats be compared for equality.
    for (const auto& [slider, preference] : {std::pair{"soundSlider", "soundOn"}, std::pair{"musicSlider", "musicOn"}}) {
        EXPECT_THAT(play(fmt::format("slide {} 0.25", slider)), HasSubstr(fmt::format("text: {}Value: \"0.25\"", slider)));
        EXPECT_EQ(Platform::Engine::current().device().preferences().getFloat(preference, 1.0f), 0.25f);
    }
    EXPECT_THAT(play("slide loudness 1"), HasSubstr("no slider \"loudness\""));

    EXPECT_THAT(play("tap languageButton"), HasSubstr("popup: languages_panel\n"));
    // The panel's name before the slash picks the button, as option_panel has a cancelbutton too.
    EXPECT_THAT(play("tap languages_panel/cancelbutton"), Not(HasSubstr("popup: languages_panel")));
    EXPECT_THAT(play("tap statisticsButton"), HasSubstr("panel: Statistics_Panel\n"));
    EXPECT_THAT(play("back"), Not(HasSubstr("panel: Statistics_Panel")));
    EXPECT_THAT(play("tap referralButton"), HasSubstr("panel: referral_popup_panel\n"));
    EXPECT_THAT(play("tap referral_popup_panel/cancel"), Not(HasSubstr("popup: ")));

    // The screen has two ways out, its own cancel button and "back", and both have to lead to the
    // mine.
    EXPECT_THAT(play("tap option_panel/cancelbutton"), HasSubstr("state: Quarvel_Battle\npanel: top_bar_ui_panel\n"));
    (void)play("tap optionsBtn");
    EXPECT_THAT(play("back"), HasSubstr("state: Quarvel_Battle\n"));
}

TEST_F(OptionsPlayTest, ARewardIsAnnouncedOneEntryAfterAnother) {
    auto& inventory = Brask::Quarvel::InventoryController::instance();
    // Both rewards are queued before ShowQueue starts. The handle it returns succeeds once the
    // last entry has been confirmed, which is why it is checked at the end.
    ASSERT_TRUE(inventory.dispatchReward(Brask::Quarvel::IAPRewardType::hardcurrency, "Hard", 200, true));
    ASSERT_TRUE(inventory.dispatchReward(Brask::Quarvel::IAPRewardType::boost, "2xboost1h", 1, true));
    const auto walk = Brask::Quarvel::ConfirmReceiveInventoryPopupUIPanel::instance()->ShowQueue();

    const std::string cash = play("wait 0.1");  // the popup takes taps from its second frame
    EXPECT_THAT(cash, HasSubstr("popup: confirmation_receive_inventory_popup_panel\n"));
    EXPECT_THAT(cash, HasSubstr("text: itemName: \"SUPER CASH\""));
    EXPECT_THAT(cash, HasSubstr("text: count: \"x200\""));
    // The currency entry offers no use button, while the boost after it does.
    EXPECT_THAT(cash, Not(HasSubstr("button: useButton")));
    const std::string boost = play("tap confirmButton");
    EXPECT_THAT(boost, HasSubstr("text: itemName: \"2x Boost 1h\""));
    EXPECT_THAT(boost, HasSubstr("button: useButton"));
    EXPECT_THAT(play("tap confirmButton"), Not(HasSubstr("confirmation_receive_inventory_popup_panel")));
    EXPECT_TRUE(walk.isSuccess());
}

TEST_F(OptionsPlayTest, APopupCoversTheScreenBeneathItSoNoOtherPopupPilesOnIt) {
    (void)play("tap optionsBtn");
    auto& inventory = Brask::Quarvel::InventoryController::instance();
    ASSERT_TRUE(inventory.dispatchReward(Brask::Quarvel::IAPRewardType::hardcurrency, "Hard", 200, true));
    const auto walk = Brask::Quarvel::ConfirmReceiveInventoryPopupUIPanel::instance()->ShowQueue();
    const std::string covered = play("wait 0.1");
    // A covered panel is still printed, with a note and its texts, but its buttons and sliders are
    // left out and cannot be used by name.
    EXPECT_THAT(covered, HasSubstr("panel: option_panel (beneath a popup)\n"));
    EXPECT_THAT(covered, HasSubstr("text: languageName: \"English\""));  // seen, not touched
    EXPECT_THAT(covered, Not(HasSubstr("button: languageButton")));
    EXPECT_THAT(covered, HasSubstr("panel: confirmation_receive_inventory_popup_panel\n"));
    EXPECT_THAT(covered, HasSubstr("  button: confirmButton\n"));
    const std::string refused = play("tap languageButton");
    EXPECT_THAT(refused, HasSubstr("no button \"languageButton\"; buttons: "));
    EXPECT_THAT(refused, Not(HasSubstr("soundSlider")));
    EXPECT_THAT(play("slide soundSlider 0.5"), HasSubstr("no slider \"soundSlider\"; sliders: none\n"));
    // One more short wait shows that the refused tap was not kept and carried out later.
    EXPECT_THAT(play("wait 0.1"), Not(HasSubstr("popup: languages_panel")));

    const std::string uncovered = play("tap confirmButton");
    EXPECT_THAT(uncovered, HasSubstr("panel: option_panel\n"));
    EXPECT_THAT(uncovered, HasSubstr("button: languageButton"));
    EXPECT_TRUE(walk.isSuccess());
    // The same tap that was refused under the popup works now, so the cover alone was what stopped
    // it.
    EXPECT_THAT(play("tap languageButton"), HasSubstr("popup: languages_panel\n"));
}

TEST_F(OptionsPlayTest, ARatingWithItsStarsThanksAndAnnouncesTheBoost) {
    auto& rating = *Brask::Quarvel::ConfirmRatingPopupUIPanel::instance();
    rating.inquire();
    EXPECT_THAT(play("wait 0.1"), Not(HasSubstr("confirmation_rating_popup_panel")));  // not while its conditions fail
    // Replaces the condition with one that holds, so that the second inquire() opens the question
    // the first one did not.
    rating.hooks().canShowRatingPopup = [] { return true; };
    rating.inquire();
    const std::string asked = play("wait 0.1");
    EXPECT_THAT(asked, HasSubstr("popup: confirmation_rating_popup_panel\n"));
    EXPECT_THAT(asked, HasSubstr("button: yesButton (not interactable)"));
    // The stars count from 0, so star3 is the fourth: tapping it fills that one and leaves star4,
    // the fifth, empty.
    const std::string four = play("tap star3");
    EXPECT_THAT(four, HasSubstr("text: star3State: \"★\""));
    EXPECT_THAT(four, HasSubstr("text: star4State: \"☆\""));
    (void)play("tap yesButton");
    confirm();  // the thank-you
    // confirm() ran no frame, so this wait lets the reward's popup come up.
    const std::string received = play("wait 0.1");
    EXPECT_THAT(received, HasSubstr("popup: confirmation_receive_inventory_popup_panel\n"));
    EXPECT_THAT(received, HasSubstr("text: itemName: \"2x Boost 1h\""));
}

}  // namespace
