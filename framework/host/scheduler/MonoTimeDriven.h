#pragma once

#include <vector>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/host/scheduler/MonoTimePriority.h"
#include "platform/Behaviour.h"

namespace LumHost::scheduler {

// The timer component: the engine calls it each fixed step and each frame,
// and it runs the callbacks registered for that kind of step: first its plain
// list in registration order, then its five priority lists from VeryEarly to
// VeryLate. Lists are walked by position with their length read again before
// each callback: a callback appended during a pass runs in it; when an entry
// at or before the current position is removed, the entry that moves into
// that position is passed over. A callback that throws ends that step's walk
// (the engine logs it). Main thread only.
class MonoTimeDriven : public Platform::Behaviour {
public:
    using Action = LumEngine::concurrent::Procedure<>;
    using ActionList = std::vector<Action>;
    using PriorityLists = std::vector<ActionList>;

    MonoTimeDriven() = default;

    // Appends a to the plain fixed-step (frame) list. Plain lists have no removal.
    void registerFixedTimeCallback(Action a);
    void registerFrameTimeCallback(Action a);

    // Appends a to the fixed-step (frame) list of that priority and returns
    // the action that removes its first occurrence from that list again and
    // then runs `checkShouldDestroy`. Throws ArgumentOutOfRangeException for a
    // priority outside VeryEarly..VeryLate (nothing is registered).
    [[nodiscard]] Action registerPrioritsedFixedTimeCallback(MonoTimePriority priority, Action a);
    [[nodiscard]] Action registerPrioritsedFrameTimeCallback(MonoTimePriority priority, Action a);

    // Makes both sets of priority lists, one per priority, once.
    void ensureInitPriorityList();

    // Runs each callback of the list in order (empty entries skipped); for a
    // list of lists, the inner lists in index order.
    static void execute(const ActionList& list);
    static void execute(const PriorityLists& lists);
    // No entries; for a list of lists, no entry in any inner list.
    [[nodiscard]] static bool isNullOrEmpty(const ActionList& list) { return list.empty(); }
    [[nodiscard]] static bool isNullOrEmpty(const PriorityLists& lists);

    // Recomputes the four in-use flags; when none is left and the timer is
    // not persistent, has the factory destroy the shared timer object named
    // like this component's object.
    void checkShouldDestroy();

    bool fixedTimeInUse = false;
    bool frameTimeInUse = false;
    bool priorityInUse = false;
    bool pFixedTimeInUse = false;
    bool pFrameTimeInUse = false;
    // Keep the timer object when its last callback leaves.
    bool persistentTimer = false;

protected:
    void fixedUpdate() override;
    void update() override;
    void onDestroy() override;

private:
    Action registerPrioritised(bool fixed, MonoTimePriority priority, Action a);

    ActionList fixedTimeActions;
    ActionList frameTimeActions;
    PriorityLists pFixedTimeActions;
    PriorityLists pFrameTimeActions;
};

}  // namespace LumHost::scheduler
