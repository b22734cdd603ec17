/*
 * Exercises the options screen by clicking its buttons and comparing three things: the stored
 * preferences, the button states and the ordered list of popups. Saving and cloud work finish over
 * several frames, so tests that start such work call settle() before they check. Failures are
 * produced on purpose, through a blocked preferences file, a save of a later version, or a cloud
 * service that was not initialised. Clicks go through the bound callbacks, as they would from the
 * interface.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Futures.h"
#include "framework/host/thread/MainThreadExecutor.h"
#include "framework/ui/scope/OnElementCallback.h"
#include "game/profile/cloud/CloudSaveService.h"
#include "game/profile/options/OptionsUIPanel.h"
#include "game/profile/save/AutoSaveController.h"
#include "game/profile/save/SaveContainer.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "game/shell/preferences/PlayerPreferences.h"
#include "platform/savedgames/SavedGamesService.h"
#include "platform/serialization/BinarySerializer.h"
#include "tests/game/profile/cloud/CloudFixture.h"

namespace Brask::Quarvel {
namespace {

namespace fs = std::filesystem;
using Platform::SavedGames::SavedGamesService;

// The options panel over the stand-in cloud and a local save folder, its
// popups recorded.
class OptionsUIPanelTest : public ProfileTest::CloudFixture {
protected:
    OptionsUIPanelTest() {
        OptionsUIPanel::resetForTests();
        recordPopups();
        // The game reset is recorded in the same list as the popups, so a test can check that it
        // comes after the saving message has closed.
        panel().hooks().resetUser = [this] { popups.push_back("reset"); };
    }
    ~OptionsUIPanelTest() override {
        AutoSaveController::instance().terminate();
        OptionsUIPanel::resetForTests();
    }

    static OptionsUIPanel& panel() { return *OptionsUIPanel::instance(); }
    static Platform::Preferences& prefs() { return Platform::Engine::current().device().preferences(); }
    // The callback is looked up by the button's key and called with empty arguments, so no
    // rendered element is needed.
    static void click(const std::string& key) {
        LumHost::UI::unboxCallback(panel().get(key + ".leftClickCallback"))(LumEngine::Dynamic(), {});
    }
    static ToggleButtonState stateOf(const std::string& key) { return panel().toggle(key)->currentState(); }
    // Each round waits for the cloud answers, runs a pending save and then advances one frame. One
    // round may not be enough, since an answer handled in a frame can start the next request, as
    // when a login is followed by a look at the cloud slot.
    void settle(int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            SavedGamesService::instance().waitForAnswers();
            SaveLoadHandler::ProcessSaveRequest();
            frame();
        }
    }

};

TEST_F(OptionsUIPanelTest, PowerSavingCyclesFromTheDefaultAndIsOffOnlyAtZero) {
    panel().showPanel();
    EXPECT_EQ(stateOf("powersaveToggleButton"), ToggleButtonState::btn_on);
    // From the default of 10 minutes the clicks lead to 0, then 5, then back to 10. Both the
    // stored preference and the value shown on the button must follow each step.
    for (const auto& [minutes, state] : {std::pair{0, ToggleButtonState::btn_off}, std::pair{5, ToggleButtonState::btn_on},
                                         std::pair{10, ToggleButtonState::btn_on}}) {
        click("powersaveToggleButton");
        EXPECT_EQ(prefs().getInt(PlayerPreferences::OPTION_POWERSAVE, 10), minutes);
        EXPECT_EQ(panel().toggle("powersaveToggleButton")->get("value").as<std::int32_t>(), minutes);
        EXPECT_EQ(stateOf("powersaveToggleButton"), state);
    }
}

TEST_F(OptionsUIPanelTest, APreferencesFileThatCannotBeWrittenIsShownAndTheScreenGoesOn) {
    // A folder where the new file is written first makes every write fail.
    const fs::path blocker = fs::path(prefs().filePath()).concat(".tmp");
    fs::create_directories(blocker);
    panel().showPanel();
    EXPECT_NO_THROW(panel().hidePanel());
    EXPECT_EQ(popups, std::vector<std::string>{"Message_ErrorFailedToSave"});
    EXPECT_TRUE(answer(false));

    popups.clear();
    panel().showPanel();
    EXPECT_NO_THROW(click("displayUnitToggleButton"));  // the number style writes the file too
    // Only the first popup is compared, because changing the number style also starts a save that
    // can add popups of its own.
    EXPECT_EQ(popups.front(), "Message_ErrorFailedToSave");
    // The button has switched although the file could not be written, so the choice holds for the
    // running game.
    EXPECT_EQ(stateOf("displayUnitToggleButton"), ToggleButtonState::btn_off);
    EXPECT_TRUE(answer(false));

    // The popup's OK writes again.
    popups.clear();
    panel().hidePanel();
    EXPECT_EQ(popups, std::vector<std::string>{"Message_ErrorFailedToSave"});
    fs::remove_all(blocker);  // the player made room meanwhile
    EXPECT_TRUE(answer(true));
    EXPECT_TRUE(fs::is_regular_file(prefs().filePath()));
    PlayerPreferences::resetForTests();  // the number style is cached
}

TEST_F(OptionsUIPanelTest, ThePlayerIdIsTheStatisticsGuid) {
    panel().showPanel();
    EXPECT_EQ(panel().get("userId").as<std::string>(), profile().statistics->content()->userId().toString());
    // A Guid in text form has 32 hex digits and 4 hyphens.
    EXPECT_EQ(panel().get("userId").as<std::string>().size(), 36u);
}

TEST_F(OptionsUIPanelTest, TheNumberStyleResetsTheGameOnlyAfterASuccessfulSave) {
    for (const bool saveFails : {false, true}) {
        SCOPED_TRACE(saveFails);
        popups.clear();
        SaveLoadHandler::configure(folder, VersionCode(1, 4, 0));
        // The handler is configured for version 1.4.0, so a file marked 9.0.0 is refused when
        // loaded. That failed load must happen before the click, as it is what makes the save fail
        // in this round.
        if (saveFails) {
            // A save this build cannot read blocks every save of the run.
            DiskSaveFileLayer().writeDurably(
                SaveLoadHandler::localDataPath(),
                encodeSaveContainer(std::vector<SaveEntry>{{"Version", Platform::BinarySerializer::serialize(std::string("9.0.0"))}}));
            EXPECT_ANY_THROW(SaveLoadHandler::LoadFromLocalData());
        }
        panel().showPanel();
        // The first round leaves the style switched, so each round compares with its own starting
        // value and not with a fixed one.
        const bool before = PlayerPreferences::BigIntAB();
        click("displayUnitToggleButton");
        EXPECT_NE(PlayerPreferences::BigIntAB(), before);
        settle();
        AutoSaveController::instance().terminate();
        // Both outcomes show and close the waiting message first. The game is then reset only on
        // success, while a failed save shows an error instead.
        const std::vector<std::string> expected =
            saveFails ? std::vector<std::string>{"wait LoadingLabel_Saving", "hide wait", "Message_ErrorFailedToSave"}
                      : std::vector<std::string>{"wait LoadingLabel_Saving", "hide wait", "reset"};
        EXPECT_EQ(popups, expected);
        // The second round needs an empty folder, without the save written in the first.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
}

TEST_F(OptionsUIPanelTest, LinkingSignsInAndUnlinkingAsksFirst) {
    // Without this call the login fails, which the next test relies on.
    CloudSaveService::instance().Init();
    panel().showPanel();
    EXPECT_EQ(stateOf("cloudPlayButton"), ToggleButtonState::btn_off);
    EXPECT_FALSE(panel().toggle("saveToCloudButton")->interactable());
    click("cloudPlayButton");
    settle();
    EXPECT_EQ(stateOf("cloudPlayButton"), ToggleButtonState::btn_on);
    EXPECT_TRUE(panel().toggle("saveToCloudButton")->interactable());
    EXPECT_EQ(prefs().getInt(PlayerPreferences::OPTION_LINKTOCLOUD, 0), 1);
    // Linking sets the stored preference and also switches on cloud saving in the auto-save
    // controller.
    EXPECT_TRUE(AutoSaveController::instance().cloudsavePref());
    EXPECT_EQ(popups, (std::vector<std::string>{"wait LoadingLabel_Connecting", "hide wait"}));  // empty slot: nothing offered

    // Answering no comes first and must leave the link in place, so the second click asks the same
    // question again. Only yes turns the button off and sets the preference to 0.
    for (const bool yes : {false, true}) {
        click("cloudPlayButton");
        EXPECT_EQ(popups.back(), "Message_ConfirmUnlinkCloudPlay");
        EXPECT_TRUE(answer(yes));
        EXPECT_EQ(stateOf("cloudPlayButton"), yes ? ToggleButtonState::btn_off : ToggleButtonState::btn_on);
        EXPECT_EQ(prefs().getInt(PlayerPreferences::OPTION_LINKTOCLOUD, 0), yes ? 0 : 1);
    }
    EXPECT_FALSE(SavedGamesService::instance().authenticated());
}

TEST_F(OptionsUIPanelTest, AFailedLoginShowsItsPopupAndChangesNothing) {
    panel().showPanel();  // the service was never initialised
    click("cloudPlayButton");
    settle();
    // The waiting message has to close before the failure popup appears, or it would still cover
    // the screen.
    EXPECT_EQ(popups, (std::vector<std::string>{"wait LoadingLabel_Connecting", "hide wait", "Message_LoginFailed"}));
    EXPECT_EQ(stateOf("cloudPlayButton"), ToggleButtonState::btn_off);
    EXPECT_EQ(prefs().getInt(PlayerPreferences::OPTION_LINKTOCLOUD, 0), 0);
}

TEST_F(OptionsUIPanelTest, NotificationsAskForPermissionOnlyWhenTurnedOn) {
    int asked = 0;
    bool granted = false;
    // The permission answer is read through a reference when the request is made, so changing
    // granted sets the reply to the next click. The future is already complete, which is why no
    // settle() is needed before the checks.
    panel().hooks().requestNotificationPermission = [&] {
        ++asked;
        return LumEngine::concurrent::Futures::success(granted);
    };
    panel().showPanel();
    EXPECT_EQ(stateOf("notificationsToggleButton"), ToggleButtonState::btn_on);  // default 1
    click("notificationsToggleButton");
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(prefs().getInt(PlayerPreferences::OPTION_NOTIFICATION, 1), 0);
    // The refused request leaves the button off, so the next click turns notifications on once
    // more and asks again. That makes two requests in all, as the earlier click that turned them
    // off asked for nothing.
    for (const bool answer : {false, true}) {
        granted = answer;
        click("notificationsToggleButton");
        EXPECT_EQ(prefs().getInt(PlayerPreferences::OPTION_NOTIFICATION, 1), answer ? 1 : 0);
        EXPECT_EQ(stateOf("notificationsToggleButton"), answer ? ToggleButtonState::btn_on : ToggleButtonState::btn_off);
    }
    EXPECT_EQ(asked, 2);
}

TEST_F(OptionsUIPanelTest, LoadingFromTheCloudOffersTheCopyAndAFailureReopensTheScreen) {
    panel().showPanel();
    click("loadFromCloudButton");  // signed out: the download fails
    settle();
    EXPECT_EQ(popups, (std::vector<std::string>{"wait LoadingLabel_Loading", "hide wait", "Message_LoadCloudFailed"}));
    EXPECT_TRUE(answer(true));
    // Answering the failure popup brings the options screen back, so the player is not left
    // without a panel.
    EXPECT_TRUE(panel().enabled());

    CloudSaveService::instance().Init();
    (void)CloudSaveService::instance().Login();
    settle();
    // Drops the lines recorded by the failed attempt, so the comparison below covers the second
    // download alone.
    popups.clear();
    click("loadFromCloudButton");  // an empty slot: nothing to compare
    settle();
    EXPECT_EQ(popups, (std::vector<std::string>{"wait LoadingLabel_Loading", "hide wait", "Message_ErrorNoCloudSaveFound"}));
}

TEST_F(OptionsUIPanelTest, AFailedCloudSaveSaysSo) {
    // A save this build cannot read blocks every save of the run.
    DiskSaveFileLayer().writeDurably(
        SaveLoadHandler::localDataPath(),
        encodeSaveContainer(std::vector<SaveEntry>{{"Version", Platform::BinarySerializer::serialize(std::string("9.0.0"))}}));
    // The load has to be tried, and fail, before the button is clicked; the test depends on this
    // order.
    EXPECT_ANY_THROW(SaveLoadHandler::LoadFromLocalData());
    panel().showPanel();
    click("saveToCloudButton");
    settle();
    AutoSaveController::instance().terminate();
    // Only the last popup is compared, so the messages shown while saving are left open here.
    EXPECT_EQ(popups.back(), "Message_SaveCloudFailed");
}

}  // namespace
}  // namespace Brask::Quarvel
