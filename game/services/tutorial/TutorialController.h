#pragma once

#include <cstdint>
#include <memory>

#include "game/profile/records/TutorialID.h"
#include "game/services/tutorial/TutorialStateID.h"
#include "platform/Behaviour.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

class TutorialStateMachine;

// The first-run tutorial: a behaviour on the tutorial panel's object that
// drives the step machine beside it (the step components come first on the
// object, then the machine, then this). It watches taps for the two dialog
// steps, records progress and ends the tutorial. Main thread only.
class TutorialController final : public Platform::Behaviour {
public:
    using StateRef = TutorialStateID::Ref;

    // The controller of the loaded tutorial panel; none before it is loaded
    // and after its object is destroyed.
    [[nodiscard]] static std::shared_ptr<TutorialController> instance();
    // A controller exists and its machine has a current step.
    [[nodiscard]] static bool isActive();
    // The current step's id; -1 while `isActive` is false.
    [[nodiscard]] static std::int32_t currentStateId();

    // Starts the machine, which enters `StartUp` and from there the given
    // step; taps are watched when that step is a dialog one or before (< 4).
    // (`start`: the platform's own start hook has that name.)
    void start_(const StateRef& startStep);
    // Stores the id's name as the profile's progress and sends the step event.
    static void flagWatchedTutorial(TutorialID id);
    // Ends the tutorial: no current step, the game back in the mine, the left
    // bar's buttons back, a save, the queued received items shown, the
    // camera's drag on at its gameplay position.
    void TutorialCleanUp();
    // The machine moved to `CleanUp` whatever step runs (the player reset):
    // that records the tutorial as complete.
    void forceCleanUp();

    // The machine on the same object. Throws InvalidOperationException when there is none.
    [[nodiscard]] TutorialStateMachine& stateMachine();
    [[nodiscard]] const StateRef& startTutorialState() const noexcept { return startTutorialState_; }
    [[nodiscard]] bool needCheckClick() const noexcept { return needCheckClick_; }

protected:
    void awake() override;
    void update() override;

private:
    StateRef startTutorialState_;
    bool needCheckClick_ = false;
    TutorialStateMachine* stateMachine_ = nullptr;  // a sibling component
};

LUM_RECORD(TutorialController, "Brask.Quarvel.TutorialController", "game_services")

}  // namespace Brask::Quarvel
