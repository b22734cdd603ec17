#pragma once

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/host/statemachine/State.h"
#include "game/profile/records/TutorialID.h"
#include "game/services/tutorial/TutorialStateID.h"
#include "game/services/tutorial/TutorialUIState.h"
#include "game/shell/flow/TzState.h"

namespace Brask::Quarvel {

class TutorialController;

// One step of the tutorial: a state component on the tutorial panel's object,
// beside the tutorial's machine and controller. The common entry moves the
// game to the step's screen, shows the step's overlay and follows the
// game-flow changes until the step is left. Main thread only.
class TutorialState : public LumGameEngine::State<TutorialStateID> {
public:
    // The screen the step needs; None for a step that needs none.
    [[nodiscard]] virtual TzState mainGameState() const = 0;
    // The step the default goal moves to.
    [[nodiscard]] virtual StateRef nextTutorialState() const = 0;
    // What the default goal records.
    [[nodiscard]] virtual TutorialID tutorialID() const = 0;
    [[nodiscard]] virtual TutorialUIState tutorialUIState() const = 0;

    // Changes the game flow to `mainGameState` unless it is there already.
    virtual void goToMainState();
    // A game-flow change while the step is current; nothing by default.
    virtual void onMainStateMachineChangedStateFromTo(TzState /*prev*/, TzState /*next*/) {}
    // Records `tutorialID`, then moves unconditionally to `nextTutorialState`.
    virtual void onReachGoal();

    // An unconditional change of the tutorial machine.
    void goToTutorialState(const StateRef& step, const Param& param = Param());
    // Records the step as the profile's progress and reports it.
    void flagWatchedTutorial(TutorialID id);
    // The mine's camera object shown or hidden.
    static void SetCameraActive(bool active);
    // The mine camera's drag on or off.
    static void SetCameraScroll(bool scroll);
    // The top, bottom and left bars shown or hidden.
    static void SetPanels(bool show);

    // The controller on the same object. Throws InvalidOperationException when there is none.
    [[nodiscard]] TutorialController& controller() const;

    // A machine cleared while this step is current runs the step's exit first,
    // so no subscription outlives the step.
    void clear() override;

protected:
    // The common entry: log, screen, overlay, game-flow subscription.
    void _onEnter(const StateRef& prevState, const Param& param) override;
    void _onExit(const StateRef& nextState) override;
    void _update(float /*scaledDelta*/) override {}
    void onDestroy() override;

private:
    void unsubscribeFlow();

    LumEngine::concurrent::Procedure<TzState, TzState> flowListener_;
    mutable TutorialController* controller_ = nullptr;  // a sibling component, found once
};

}  // namespace Brask::Quarvel
