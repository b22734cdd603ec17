#pragma once

#include <string>
#include <string_view>

#include "game/services/tutorial/TutorialState.h"
#include "game/shell/events/QelEventListener.h"

namespace Brask::Quarvel {

// A step that waits for one event of the game event bus. On entry, after the
// common entry, it joins the bus for that id and runs its own set-up; when
// the id arrives it leaves the bus first and then reaches its goal, so a
// registration made for the same id during that delivery waits for the next
// one. A step left another way (a forced end, its object destroyed) leaves
// the bus too. Other ids are ignored. Main thread only.
class TutorialEventStep : public TutorialState, public QelEventListener {
public:
    // The bus event that completes the step.
    [[nodiscard]] virtual std::string_view awaitedEvent() const = 0;

    void onEventTriggered(const std::string& eventID, const QelEventParamPtr& param) override;
    // Records `tutorialID` when the step records progress, then moves to `nextTutorialState`.
    void onReachGoal() override;

protected:
    // Whether reaching the goal records `tutorialID`; a step whose restart
    // goes back to an earlier step records nothing.
    [[nodiscard]] virtual bool recordsProgress() const { return true; }
    // The step's own entry work, after the common entry and joining the bus.
    virtual void setUp() {}

    void _onEnter(const StateRef& prevState, const Param& param) override;
    void _onExit(const StateRef& nextState) override;
    void onDestroy() override;

private:
    void leaveBus();

    bool onBus_ = false;
};

}  // namespace Brask::Quarvel
