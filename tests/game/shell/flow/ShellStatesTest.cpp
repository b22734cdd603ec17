/*
 * Exercises single screens and their panels: power saving, user reset, options and the quit popup.
 * The machine is built but not started, and tests enter states directly and compare the recorded
 * seam calls in order. The cloud preference is a real variable here, so a recorded save also tells
 * whether it would have gone to the cloud. The save future stays pending until a test settles it,
 * which separates what happens before a save ends from what follows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/Dynamic.h"
#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/concurrent/Promise.h"
#include "framework/ui/scope/OnElementCallback.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "game/shell/flow/ConfirmExitPopupUIPanel.h"
#include "game/shell/flow/OptionsState.h"
#include "game/shell/flow/PowerSavingState.h"
#include "game/shell/flow/PowerSavingUIPanel.h"
#include "game/shell/flow/ResetUserState.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/game/shell/flow/RecordingSeams.h"

namespace {

using namespace Brask::Quarvel;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PlainPopup final : public LumHost::UI::PopupPanelElement {
public:
    // Counts clean-ups, since a closed panel alone would not show whether it was cleaned up once
    // or twice.
    void cleanUp() override { ++cleanUps; }
    int cleanUps = 0;
};

class ShellStatesTest : public ShellTest::ShellFixture {
protected:
    ShellStatesTest() {
        initMachine();
        ShellTest::recordSeams(shellGame(), calls);
        shellGame().cloudSavePref = [this] { return cloud; };
        // Assigned after recordSeams, which would otherwise overwrite it with a plain recorder.
        // This version also stores the flag that cloudSavePref and save read.
        shellGame().setCloudSavePref = [this](bool on) {
            cloud = on;
            calls.push_back("setCloudSavePref " + LumEngine::toText(on));
        };
        // Notes the preference as it is at the time of the call, then returns a future that
        // completes when the test settles saveResult.
        shellGame().save = [this] {
            calls.push_back(std::string("save cloud=") + LumEngine::toText(cloud));
            return saveResult.future();
        };
    }

    // Invokes a callback a button model published under its key.
    static void click(const LumHost::UI::ButtonElement& button) {
        // Calls the published callback directly with empty arguments, so no touch or layout is
        // involved.
        LumHost::UI::unboxCallback(button.get("leftClickCallback"))(LumEngine::Dynamic(), {});
    }

    bool cloud = true;
    LumEngine::concurrent::Promise<LumEngine::Unit> saveResult;
};

TEST_F(ShellStatesTest, ScreensSetBarsAndCameraOnEntryAndShowTheirPanelUntilLeft) {
    goTo(TzState::Quarvel_Battle);
    EXPECT_THAT(calls, ElementsAre("bars True", "camera False"));  // the stand-in mine shows its bars
    calls.clear();

    const auto panel = PowerSavingUIPanel::instance();
    goTo(TzState::Quarvel_PowerSaving);
    // Power saving hides the bars and turns the camera on before it switches the cloud preference
    // off.
    EXPECT_THAT(calls, ElementsAre("bars False", "camera True", "setCloudSavePref False"));
    EXPECT_TRUE(panel->enabled());
    goTo(TzState::Quarvel_Battle);
    EXPECT_FALSE(panel->enabled());
}

TEST_F(ShellStatesTest, PowerSavingKeepsSavesLocalUntilLeftThenSavesOnceWithTheCloud) {
    const auto popup = std::make_shared<PlainPopup>();
    goTo(TzState::Quarvel_Battle);
    // Opened after the mine is entered, so the one clean-up counted below belongs to entering
    // power saving.
    popup->showPanel();
    calls.clear();

    goTo(TzState::Quarvel_PowerSaving);
    EXPECT_EQ(popup->cleanUps, 1);  // every popup closes
    EXPECT_FALSE(cloud);
    EXPECT_TRUE(PowerSavingState::instance()->temp);
    (void)shellGame().save();  // a save while dark stays local

    // The swipe on the screen is its back action.
    LumHost::UI::unboxCallback(PowerSavingUIPanel::instance()->get("bg.dragClickCallback"))(LumEngine::Dynamic(), {});
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    EXPECT_TRUE(cloud);
    // The preference is restored before the leaving save, so that save says True where the one in
    // the dark said False. Both come before the mine's own bars and camera calls. saveResult is
    // never settled here, so leaving does not wait for the save.
    EXPECT_THAT(calls, ElementsAre("bars False", "camera True", "setCloudSavePref False", "save cloud=False",
                                   "setCloudSavePref True", "save cloud=True", "bars True", "camera False"));

    // A second swipe after leaving changes nothing but a logged refusal.
    PowerSavingState::instance()->PhysicalBackButton();
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    // The state object can still be called when it is no longer current. It then refuses, naming
    // the target and the current state, both the mine here.
    EXPECT_THAT(lumLog.errors(), ElementsAre("Wrong state! To: Quarvel_Battle CurrentState: Quarvel_Battle"));
}

TEST_F(ShellStatesTest, ResetShowsTheLoadingPanelClearsAfterASecondAndReloadsOnLeaving) {
    const auto popup = std::make_shared<PlainPopup>();
    goTo(TzState::Quarvel_Battle);
    popup->showPanel();
    shellGame().tutorialActive = [] { return true; };
    calls.clear();

    goTo(TzState::Quarvel_ResetUser);
    EXPECT_THAT(calls, ElementsAre("bars False", "camera False", "loadingPanel False Loading_Reset"));
    // 0.9 s is still inside the one second delay; the further 0.2 s makes 1.1 s and passes it.
    engine.runFor(0.9f);
    EXPECT_EQ(current(), TzState::Quarvel_ResetUser);
    engine.runFor(0.2f);
    EXPECT_EQ(current(), TzState::TutorialCheck);
    EXPECT_EQ(popup->cleanUps, 1);
    // The order is part of the check: the save queue is emptied before the local data is reset,
    // and loading comes last. The final entry belongs to the tutorial check that follows.
    EXPECT_THAT(calls, ElementsAre("bars False", "camera False", "loadingPanel False Loading_Reset", "clearMine",
                                   "terminateIdleCash", "forceTutorialCleanUp", "resetAutoSaveTimer",
                                   "clearSaveQueue", "resetLocalData", "loadFromLocalData",
                                   "loadingPanel True Loading_LoadTutorial"));  // the check starts again
}

TEST_F(ShellStatesTest, ThePowerSavingPanelShowsSoftCashOnChangesAndIdleCashAfterStartUp) {
    // Discards the machine the constructor built, because the two watch seams must be set before
    // the machine and the panel are created again.
    ShellTest::ShellFixture::resetAll();
    std::function<void(const std::string&)> cash;
    std::function<void(const std::string&)> idle;
    shellGame().watchSoftCurrency = [&](std::function<void(const std::string&)> listener) {
        // Keeps the listener, so calling cash("1.5k") later plays a balance change. An empty
        // registration is returned, as nothing needs to be unregistered.
        cash = std::move(listener);
        return LumEngine::concurrent::RegistrationPtr{};
    };
    shellGame().watchTotalIdleCash = [&](std::function<void(const std::string&)> listener) {
        idle = std::move(listener);
        return LumEngine::concurrent::RegistrationPtr{};
    };
    initMachine();
    const auto panel = PowerSavingUIPanel::instance();
    EXPECT_FALSE(panel->containsKey("currentCash"));  // nothing until the balance changes

    cash("1.5k");
    EXPECT_EQ(panel->get("currentCash").toString(), "1.5k");
    goTo(TzState::InfoLoad);
    // The state is looked at when a value arrives. 12 comes during InfoLoad and sets no key, while
    // 13 comes after start-up and is shown.
    idle("12");
    EXPECT_FALSE(panel->containsKey("idleCash"));  // not during the start-up
    goTo(TzState::Quarvel_BattleInitialization);
    idle("13");
    EXPECT_EQ(panel->get("idleCash").toString(), "13");
}

TEST_F(ShellStatesTest, QuitSavesThenQuitsEvenWhenTheSaveFails) {
    // No root has set up the atlas hooks here, so without this line the check that quitting
    // releases them would pass by itself.
    SpriteAtlasManager::instance().initialize();
    const auto popup = ConfirmExitPopupUIPanel::instance();
    popup->showPanel();
    click(*popup->yesButton());
    // The collection time is stamped before the save. The hooks are already released at this
    // point, while quitting waits for the future.
    EXPECT_THAT(calls, ElementsAre("setWorldLastCollected 1", "waitPopup LoadingLabel_Saving", "save cloud=True"));
    EXPECT_FALSE(SpriteAtlasManager::instance().initialized());
    EXPECT_FALSE(engine.hasQuit());  // waits for the save

    // The save completes inside a frame: the app quits all the same.
    (void)LumEngine::scheduler::SchedulerFactory::getScheduler()->addFrameTimeSchedule(
        0.0f, [this] { saveResult.reject("Device Disk Full"); });
    // The zero delay lets the rejection run in this frame, and the quit has to follow within it.
    frame();
    EXPECT_TRUE(engine.hasQuit());
}

TEST_F(ShellStatesTest, NoCancelAndTheBackKeyCloseTheQuitPopup) {
    const auto popup = ConfirmExitPopupUIPanel::instance();
    for (const auto& button : {popup->noButton(), popup->cancelButton()}) {
        // Shown again on each pass, since the previous click closed it.
        popup->showPanel();
        click(*button);
        EXPECT_FALSE(popup->enabled());
        // The popup must leave the stack as well as hide; one left behind would still take the
        // back key.
        EXPECT_TRUE(LumHost::UI::UIController::instance().popupUIStack().empty());
    }
    goTo(TzState::Quarvel_Battle);
    popup->showPanel();
    DevStateMachine::instance().backButton();
    EXPECT_FALSE(popup->enabled());
    EXPECT_THAT(calls, Contains("bars True"));
    EXPECT_FALSE(engine.hasQuit());
}

TEST_F(ShellStatesTest, TheOptionsScreenShowsTheHandedPanelAndClosesItsPopupsWhenLeft) {
    const auto panel = LumHost::UI::UIPanelElement::create();
    // The hook is set before the state is entered, so the screen can find the panel it has to
    // show.
    OptionsState::Hooks::instance().panel = [panel] { return panel; };
    goTo(TzState::Quarvel_Battle);
    calls.clear();
    goTo(TzState::Quarvel_Options);
    EXPECT_THAT(calls, ElementsAre("bars False", "camera True"));
    EXPECT_TRUE(panel->enabled());

    const auto opened = std::make_shared<PlainPopup>();
    opened->showPanel();
    DevStateMachine::instance().backButton();  // closes the popup first
    EXPECT_EQ(current(), TzState::Quarvel_Options);
    opened->showPanel();
    // Calls the state's back action directly, which goes round the rule that an open popup takes
    // the key first. The popup is therefore still open when the state is left.
    OptionsState::instance()->PhysicalBackButton();
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    // One clean-up from the back key and one from leaving the screen.
    EXPECT_EQ(opened->cleanUps, 2);
    EXPECT_FALSE(opened->enabled());
    EXPECT_FALSE(panel->enabled());
    // The hooks are shared between tests, so the lambda holding this panel is removed here.
    OptionsState::Hooks::resetForTests();
}

}  // namespace
