/*
 * Builds a small tutorial that tests can run without the game's own steps: specOf() describes each
 * step by id, TestStep turns such a description into a state that listens on the event bus, and
 * TutorialFixture puts the steps, the state machine and the controller on one panel object. An
 * event fired by a test reaches the running step, which leaves the bus and goes to its successor,
 * recording progress on the way if its description says so. The object is made by the first
 * controller() or start() and has to be destroyed before the singletons are reset.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "framework/ui/scope/OnElementCallback.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/inventory/TowerItem.h"
#include "game/services/tutorial/TutorialController.h"
#include "game/services/tutorial/TutorialStateMachine.h"
#include "game/services/tutorial/TutorialStates.h"
#include "game/services/tutorial/TutorialUIPanel.h"
#include "game/services/tutorial/TutorialUpgradeIntervalState.h"
#include "game/shell/data/rows/TowerLevelInfo.h"
#include "game/shell/events/QelEventManager.h"
#include "game/shell/events/QelTutorialEventID.h"
#include "game/shell/startup/StartupSteps.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/SceneObject.h"
#include "platform/sdk/PublisherAnalytics.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/game/screens/IdleGameForScreens.h"
#include "tests/game/services/ServicesSingletons.h"
#include "tests/game/shell/flow/RecordingSeams.h"

namespace TutorialTest {

using namespace Brask::Quarvel;

// What a test step does: its screen and overlay, the bus event that
// completes it (none: it only waits), what it records (None: nothing) and
// the step after it.
struct StepSpec {
    TzState screen;
    TutorialUIState overlay;
    // A null event means that the step does not join the bus at all, so only a direct start or a
    // forced clean-up moves it.
    const char* event;
    // None also selects how the goal is reached; see TestStep::onReachGoal.
    TutorialID records;
    std::int32_t next;
};

// The steps the tests run, by id, in the manner of the game's real ones.
inline StepSpec specOf(std::int32_t id) {
    // Ids 14 and 17 have no case, since the panel's object carries the game's own states for them.
    // Step 5 names 13 as its successor because the object has no steps 6 to 12.
    switch (id) {
        case 1: return {TzState::Quarvel_Battle, TutorialUIState::TutorialA1_IntroMovie,
                        QelTutorialEventID::onTutorshipArrived, TutorialID::None, 2};
        case 2: return {TzState::Quarvel_Battle, TutorialUIState::TutorialA1_IntroMovie,
                        QelTutorialEventID::onDialogOneClicked, TutorialID::None, 3};
        case 3: return {TzState::Quarvel_Battle, TutorialUIState::TutorialA1_IntroMovie,
                        QelTutorialEventID::onDialogTwoClicked, TutorialID::None, 4};
        case 4: return {TzState::Quarvel_Battle, TutorialUIState::TutorialA1_IntroMovie,
                        QelTutorialEventID::onTutorshipLeft, TutorialID::TutorialA4_OutroMovie, 5};
        case 5: return {TzState::Quarvel_Battle, TutorialUIState::Tutorial1_UnlockFirstFloor,
                        QelTutorialEventID::onFloorUnlocked, TutorialID::Tutorial1_UnlockFirstFloor, 13};
        case 13: return {TzState::Quarvel_TowerInventory, TutorialUIState::Tutorial6_AttachTower,
                         QelTutorialEventID::onTowerSelectedToEquip, TutorialID::Tutorial6_AttachTower, 14};
        case 15: return {TzState::Quarvel_Battle, TutorialUIState::Tutorial7A_GoToUpgradePanel, nullptr,
                         TutorialID::None, 16};
        // Meant for id 16, but it answers for every id without a case. A further TestStep needs
        // its own case first, or it behaves like step 16.
        default: return {TzState::Quarvel_TowerUpgrade, TutorialUIState::Tutorial7B_UpgradeTower,
                         QelTutorialEventID::OnTowerUpgradeClicked, TutorialID::Tutorial7B_UpgradeTower, 17};
    }
}

// A step that listens on the bus for its one event, leaves the bus first and
// then reaches its goal; it counts the game-flow changes it is told of.
template <std::int32_t Id>
class TestStep final : public TutorialState, public QelEventListener {
public:
    // The answers from here to tutorialUIState() are derived from Id alone, so the step holds no
    // data except its counter.
    [[nodiscard]] StateRef state() const override { return TutorialStateID::byId(Id); }
    [[nodiscard]] TzState mainGameState() const override { return specOf(Id).screen; }
    [[nodiscard]] StateRef nextTutorialState() const override { return TutorialStateID::byId(specOf(Id).next); }
    [[nodiscard]] TutorialID tutorialID() const override { return specOf(Id).records; }
    [[nodiscard]] TutorialUIState tutorialUIState() const override { return specOf(Id).overlay; }

    // A step that records nothing goes straight to its successor: step 3 moves to 4 and the
    // progress stays as it was. Otherwise the base class takes over, which records and reports the
    // step before the next one runs: step 4 leaves TutorialA4_OutroMovie behind and moves to 5.
    void onReachGoal() override {
        if (tutorialID() == TutorialID::None)
            goToTutorialState(nextTutorialState());
        else
            TutorialState::onReachGoal();
    }
    void onMainStateMachineChangedStateFromTo(TzState, TzState) override { ++flowChanges; }
    void onEventTriggered(const std::string& eventID, const QelEventParamPtr&) override {
        // The comparison needs a non-null name. That holds because a step without an event does
        // not register and so is not called.
        if (eventID != specOf(Id).event) return;
        // Off the bus before the goal, so that this step hears nothing more once its successor is
        // being entered.
        leaveBus();
        onReachGoal();
    }

    // Public, so that a test can check that the step hears of screen changes while it runs and of
    // none afterwards.
    int flowChanges = 0;

protected:
    void _onEnter(const StateRef& prev, const Param& param) override {
        // The base entry comes first, so the step begins to listen only once that entry is done.
        TutorialState::_onEnter(prev, param);
        if (specOf(Id).event) QelEventManager::instance().registerEvent(specOf(Id).event, selfAs<TestStep>());
    }
    void _onExit(const StateRef& next) override {
        // Covers a step that is left without its event, for example by forceCleanUp(). After an
        // event this is the second call of leaveBus() for the same step.
        leaveBus();
        TutorialState::_onExit(next);
    }
    void onDestroy() override {
        // Destroying the panel's object while a step runs has to end its registration too, or the
        // bus would keep an entry for a destroyed step.
        leaveBus();
        TutorialState::onDestroy();
    }

private:
    // Reached from the event, the exit and the destruction, often more than once for one step, so
    // it relies on unregisterEvent accepting a listener that has already left.
    void leaveBus() {
        if (specOf(Id).event) QelEventManager::instance().unregisterEvent(specOf(Id).event, selfAs<TestStep>());
    }
};

// A profile, the game-flow machine with its stand-in screens, a tower level
// table whose first rarity-1 upgrade costs kCost soft money, and the tutorial
// panel's object with the test steps, the machine's own steps, the machine
// and the controller. The seams of the shell write their calls into `calls`.
class TutorialFixture : public ProfileTest::ProfileFixture {
protected:
    // Shared by the level table and the balances in the tests: with 100, a balance of 99 is short
    // and 100 is enough.
    static constexpr int kCost = 100;

    TutorialFixture() {
        ServicesTest::resetServicesSingletons();
        ScreenTest::idleGameForScreens();
        TowerLevelInfoManager::resetForTests();
        initMachine();
        ShellTest::recordSeams(shellGame(), calls);
        // Assigned after recordSeams(), so that this version, which tells shown from hidden, is
        // the one in force.
        shellGame().showMenuBars = [this](bool show) { calls.push_back(show ? "bars shown" : "bars hidden"); };
        // Reads the profile at the time of the call, so progress that a test sets later still
        // counts in the start-up check.
        StartupSteps::instance().lastWatchedTutorial = [] {
            return static_cast<std::int32_t>(UserProfileController::instance().GetLastWatchedTutorialProgress());
        };
        // Level 1 costs 0 and level 2 costs kCost, which makes the second row the first upgrade
        // that has a price.
        setLevelRows({0, kCost});
        profile().UpdateTutorialProgress("None");  // a new player's
    }
    ~TutorialFixture() override {
        // First of all, because the steps leave the bus as they are destroyed and need the
        // singletons they registered with.
        dropPanel();
        TowerLevelInfoManager::resetForTests();
        ScreenTest::idleGameForScreens();
        ServicesTest::resetServicesSingletons();
    }

    // The level rows of rarity 1 with these soft costs.
    static void setLevelRows(const std::vector<int>& costs) {
        // Replaces the whole table instead of adding to it. {0, 100} gives level 1 at 0 and level
        // 2 at 100; an empty list leaves rarity 1 without rows.
        TowerLevelInfoManager::resetForTests();
        TowerLevelInfo rarity;
        rarity.rarity = 1;
        for (std::size_t i = 0; i < costs.size(); ++i) {
            TowerLevelInfoRow row;
            row.level = static_cast<std::int32_t>(i) + 1;
            row.softCurrencyCost = costs[i];
            rarity.list.push_back(row);
        }
        TowerLevelInfoManager::instance()->add(std::make_shared<const TowerLevelInfo>(rarity));
    }

    // The panel's object destroyed; the next `controller()` makes a new one.
    void dropPanel() {
        // The destruction takes effect before the call returns, so a test may check the bus right
        // after it. Without an object this does nothing.
        if (panelObject) Platform::destroyImmediate(panelObject);
        panelObject.reset();
    }
    // The panel's object, made once.
    std::shared_ptr<TutorialController> controller() {
        // Keeps an object that a derived fixture has already put in place, whatever steps it
        // carries.
        if (!panelObject) {
            panelObject = Platform::SceneObject::create("TutorialUI");
            panelObject->addComponent<TutorialStartUpState>();
            panelObject->addComponent<TestStep<1>>();
            panelObject->addComponent<TestStep<2>>();
            panelObject->addComponent<TestStep<3>>();
            panelObject->addComponent<TestStep<4>>();
            panelObject->addComponent<TestStep<5>>();
            panelObject->addComponent<TestStep<13>>();
            panelObject->addComponent<TutorialUpgradeIntervalState>();
            panelObject->addComponent<TestStep<15>>();
            panelObject->addComponent<TestStep<16>>();
            panelObject->addComponent<TutorialCleanUpState>();
            // The machine and the controller come last, when the states are already on the object.
            panelObject->addComponent<TutorialStateMachine>();
            panelObject->addComponent<TutorialController>();
        }
        return panelObject->getComponent<TutorialController>();
    }
    template <std::int32_t Id>
    std::shared_ptr<TestStep<Id>> step() {
        // Needs the panel's object, so controller() or start() has to come first.
        return panelObject->getComponent<TestStep<Id>>();
    }
    // Makes the object if there is none and enters the step directly, past the check of the
    // recorded progress.
    void start(std::int32_t id) { controller()->start_(TutorialStateID::byId(id)); }
    static std::int32_t stepId() { return TutorialController::currentStateId(); }
    static std::string progress() { return profile().tutorialProgressSeq->content(); }
    static std::string overlay() { return TutorialUIPanel::instance()->get("state").toString(); }
    static void fire(const char* event) { QelEventManager::instance().triggerEvent(event); }
    // The step numbers sent to analytics, in order.
    static std::vector<int> reportedSteps() {
        std::vector<int> steps;
        for (const auto& event : Platform::Sdk::PublisherAnalytics::instance().events())
            if (event.name == "tutorial_step_ends") steps.push_back(event.fields["step_number"].get<int>());
        return steps;
    }
    static void addTower(std::int32_t level) {
        // The id is fixed, so a test resets the inventory before it adds another tower.
        TowerItem tower(Platform::Guid::tryParse("00000000-0000-0000-0000-000000000001").value(), "tower1");
        tower.level = level;
        InventoryController::instance().itemSet->add(std::make_shared<const TowerItem>(tower));
    }
    // Key 0 of the currency map is the soft money.
    static void setSoft(int amount) { profile().currencyMap->set(0, amount); }
    static void click(const LumHost::UI::ButtonElement& button) {
        // Runs the stored callback straight from the button's data; whether the button is enabled
        // or its panel shown is not looked at.
        LumHost::UI::unboxCallback(button.get("leftClickCallback"))(LumEngine::Dynamic(), {});
    }

    // Null until controller() or a derived fixture makes it, and again after dropPanel().
    std::shared_ptr<Platform::SceneObject> panelObject;
};

}  // namespace TutorialTest
