/*
 * Checks the state machine on one scene object: how it collects the states added beside it,
 * starts, changes state, queues or refuses nested requests, copes with exceptions, and is cleared
 * or disposed. Tests call build, which adds the states in the given order and then the machine, so
 * states[i] follows that order while allStates() is indexed by id. States and change listeners
 * append to one shared trace, so a test can compare the exact order of calls; clearing it after
 * start_ leaves just the change under test.
 */
#include "framework/host/statemachine/MonoStateMachine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "platform/EngineLogCapture.h"
#include "tests/host/statemachine/StateMachineBench.h"

namespace HostTest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Id = UnitStateID;

class MonoStateMachineTest : public StateMachineFixture {};

TEST_F(MonoStateMachineTest, CollectsStatesByIdWithGapsAndTheLowestIdAsDefault) {
    build({Id::Die, Id::Idle, Id::Attack});

    const auto& all = machine->allStates();
    // The list runs up to the highest id, 5 for Die, so it has 6 slots. Idle was added second but
    // lands in slot 0, and ids without a state leave null slots.
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[0], states[1]);
    EXPECT_EQ(all[2], states[2]);
    EXPECT_EQ(all[5], states[0]);
    EXPECT_EQ(all[1], nullptr);
    EXPECT_EQ(all[3], nullptr);
    EXPECT_EQ(all[4], nullptr);
    EXPECT_EQ(machine->defaultState(), Id::Idle);
    for (const auto& s : states) EXPECT_FALSE(s->inState());
    EXPECT_EQ(machine->currentState(), nullptr);
}

TEST_F(MonoStateMachineTest, TwoStatesWithOneIdAreRefusedWhenTheMachineWakes) {
    // The capture must exist before build, because the machine collects its states while it is
    // being added, and the refusal is logged there rather than thrown.
    Platform::EngineLogCapture log;
    build({Id::Idle, Id::Idle, Id::Attack});

    EXPECT_THAT(log.exceptions(), ElementsAre("Duplicated State Found"));
    ASSERT_EQ(machine->allStates().size(), 1u);  // the states after the duplicate stay uncollected
    // Collected states report inState false before start_, so true here shows that collection
    // stopped before it reached Attack.
    EXPECT_TRUE(states[2]->inState());
}

TEST_F(MonoStateMachineTest, StartStartsEveryStateInIdOrderThenEntersTheDefaultFromNone) {
    build({Id::Die, Id::Attack, Id::Idle});
    machine->start_();

    // The states were added as 5, 2, 0, yet they start by id. All of them have started before the
    // first entry, which has no previous state to name.
    EXPECT_THAT(trace, ElementsAre("start 0", "start 2", "start 5", "before none to 0", "enter 0 from none",
                                   "after none to 0"));
    EXPECT_EQ(machine->currentState(), states[2]);
    EXPECT_TRUE(states[2]->inState());
    EXPECT_FALSE(states[0]->inState());
    EXPECT_EQ(machine->prevState(), nullptr);
}

TEST_F(MonoStateMachineTest, AChangeExitsNotifiesEntersAndNotifiesInThatOrder) {
    build({Id::Idle, Id::Attack});
    machine->start_();
    trace.clear();
    const auto exited = state(Id::Idle).onExitEvent().register_(
        [&](const Id::Ref& next) { trace.push_back("exit event to " + idText(next)); });
    const auto entered = state(Id::Attack).onEnterEvent().register_([&](const Id::Ref& prev) {
        trace.push_back("enter event from " + idText(prev));
    });

    machine->forceGoToState(Id::Attack, 7);

    // The old state's hook and event run before the machine's before listener, and the new state
    // has finished its entry before the after listener hears of it. The argument 7 goes to the
    // entry hook; the exit hook gets just the next id.
    EXPECT_THAT(trace, ElementsAre("exit 0 to 2", "exit event to 2", "before 0 to 2", "enter 2 from 0 with 7",
                                   "enter event from 0", "after 0 to 2"));
    EXPECT_EQ(machine->currentState(), states[1]);
    EXPECT_EQ(machine->prevState(), Id::Idle);
    EXPECT_FALSE(states[0]->inState());
    EXPECT_TRUE(states[1]->inState());
}

// Where, during a change from Idle to Attack, another change (to Die) is requested.
enum class Phase { Exit, ExitEvent, Before, Entry, EntryEvent, After };

struct RequestCase {
    const char* name;
    Phase phase;
    bool queued;  // otherwise refused
};

class MonoStateMachineRequestTest : public StateMachineFixture, public ::testing::WithParamInterface<RequestCase> {};

// Each phase issues its requests from inside the change 0 to 2. During the entry they share a
// single slot where the later one wins, so Die (5) follows and Walk is dropped. In the other
// phases the first request throws, and the exception leaves through the outer forceGoToState.
TEST_P(MonoStateMachineRequestTest, ARequestDuringAChangeIsQueuedOnlyDuringTheEntry) {
    build({Id::Idle, Id::Walk, Id::Attack, Id::Die});
    machine->start_();
    trace.clear();

    // Spent before the requests are made, so a throw cannot re-arm it. The before and after
    // actions and Idle's exit can run again in later changes, such as the closing one to Walk, and
    // would make new requests there without this flag.
    bool once = true;
    const auto request = [&] {
        if (!std::exchange(once, false)) return;
        machine->forceGoToState(Id::Walk);  // replaced by the next request when queued
        machine->forceGoToState(Id::Die);
    };
    // Declared outside the switch so that the registration is still held when the change runs.
    LumEngine::concurrent::RegistrationPtr hook;
    switch (GetParam().phase) {
        case Phase::Exit:
            state(Id::Idle).onExitAction = request;
            break;
        case Phase::ExitEvent:
            hook = state(Id::Idle).onExitEvent().register_([&](const Id::Ref&) { request(); });
            break;
        case Phase::Before:
            beforeAction = request;
            break;
        case Phase::Entry:
            state(Id::Attack).onEnterAction = request;
            break;
        case Phase::EntryEvent:
            hook = state(Id::Attack).onEnterEvent().register_([&](const Id::Ref&) { request(); });
            break;
        case Phase::After:
            afterAction = request;
            break;
    }

    if (GetParam().queued) {
        machine->forceGoToState(Id::Attack);
        // The queued change begins once the first has sent its after event, and it finishes within
        // the same forceGoToState call: 0 to 2 in full, then 2 to 5.
        EXPECT_THAT(trace, ElementsAre("exit 0 to 2", "before 0 to 2", "enter 2 from 0", "after 0 to 2", "exit 2 to 5",
                                       "before 2 to 5", "enter 5 from 2", "after 2 to 5"));
        EXPECT_EQ(machine->currentState(), states[3]);
    } else {
        // Caught by hand because the message is compared too. FAIL leaves the test at once, so a
        // missing refusal skips the checks below.
        try {
            machine->forceGoToState(Id::Attack);
            FAIL() << "the request was not refused";
        } catch (const LumEngine::NotSupportedException& e) {
            EXPECT_EQ(e.message(), "Changing State Here is not allowed!");
        }
    }
    // Whatever happened, the machine takes the next request.
    EXPECT_TRUE(machine->readyToChangeState());
    EXPECT_TRUE(machine->allowChangeState());
    EXPECT_EQ(machine->queuedState(), nullptr);
    // Starts from Die in the queued cases and from wherever the refused change stopped in the
    // others, so recovery must not depend on the phase.
    machine->forceGoToState(Id::Walk);
    EXPECT_EQ(machine->currentState(), states[1]);
}

// GoogleTest appends the generated name to the test's name, so the names must be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Phases, MonoStateMachineRequestTest,
    ::testing::Values(RequestCase{"Exit", Phase::Exit, false}, RequestCase{"ExitEvent", Phase::ExitEvent, false},
                      RequestCase{"Before", Phase::Before, false}, RequestCase{"Entry", Phase::Entry, true},
                      RequestCase{"EntryEvent", Phase::EntryEvent, true}, RequestCase{"After", Phase::After, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonoStateMachineTest, AnExceptionInAnEntryIsLoggedWithTheObjectAndTheChangeGoesOn) {
    build({Id::Idle, Id::Attack});
    machine->start_();
    trace.clear();
    // TracedState writes its trace line before it runs the action, so the entry still shows in the
    // trace although it throws.
    state(Id::Attack).onEnterAction = [] { throw LumEngine::InvalidOperationException("entry failed"); };
    Platform::EngineLogCapture log;

    machine->forceGoToState(Id::Attack);

    // A throwing entry is logged against the scene object and does not undo the change: the after
    // event is still sent and Attack stays current.
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].message, "entry failed");
    EXPECT_EQ(log.entries()[0].context.lock(), unit);
    EXPECT_THAT(trace, ElementsAre("exit 0 to 2", "before 0 to 2", "enter 2 from 0", "after 0 to 2"));
    EXPECT_EQ(machine->currentState(), states[1]);
}

TEST_F(MonoStateMachineTest, AnExceptionInAnExitReachesTheCallerAndLeavesTheMachineUsable) {
    build({Id::Idle, Id::Walk, Id::Attack});
    machine->start_();
    state(Id::Idle).onExitAction = [] { throw LumEngine::InvalidOperationException("exit failed"); };

    // Unlike an entry, an exit that throws stops the change and reaches the caller. Idle is still
    // current, and both flags must be open again.
    EXPECT_THROW(machine->forceGoToState(Id::Attack), LumEngine::InvalidOperationException);
    EXPECT_EQ(machine->currentState(), states[0]);
    EXPECT_TRUE(machine->readyToChangeState());
    EXPECT_TRUE(machine->allowChangeState());

    // Idle would throw again on its next exit, so the action has to go before the machine is tried
    // again.
    state(Id::Idle).onExitAction = nullptr;
    machine->forceGoToState(Id::Walk);
    EXPECT_EQ(machine->currentState(), states[1]);
}

// How a case prepares the started machine (Idle current; Walk and Attack present).
using Arrange = std::function<void(Platform::SceneObject& unit, UnitStateMachine& machine)>;

// A null arrange means that the machine is tried just as it was started.
struct TryCase {
    const char* name;
    Arrange arrange;
    Id::Ref target;
    bool changes;
};

// Serves the lambdas of the case table, which have no fixture to call. The id must have a state,
// since the pointer found is dereferenced directly.
TracedState& stateOf(const UnitStateMachine& machine, const Id::Ref& id) { return *machine.tryGetState(id).second; }

class MonoStateMachineTryTest : public StateMachineFixture, public ::testing::WithParamInterface<TryCase> {};

TEST_P(MonoStateMachineTryTest, TryGoToStateChangesOnlyWhenEveryGuardPasses) {
    build({Id::Idle, Id::Walk, Id::Attack});
    machine->start_();
    trace.clear();
    if (GetParam().arrange) GetParam().arrange(*unit, *machine);

    EXPECT_EQ(machine->tryGoToState(GetParam().target), GetParam().changes);
    if (GetParam().changes) {
        EXPECT_TRUE(machine->currentState()->state()->equals(GetParam().target.get()));
    } else {
        // A refused try must leave no mark: no exit, no listener call, and Idle still current.
        EXPECT_EQ(machine->currentState(), states[0]);
        EXPECT_THAT(trace, IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Guards, MonoStateMachineTryTest,
    ::testing::Values(
        TryCase{"Allowed", nullptr, Id::Walk, true},
        TryCase{"InactiveObject", [](Platform::SceneObject& unit, UnitStateMachine&) { unit.setActive(false); },
                Id::Walk, false},
        TryCase{"Banned",
                [](Platform::SceneObject&, UnitStateMachine& m) { stateOf(m, Id::Idle).banSerialState(Id::Walk); },
                Id::Walk, false},
        TryCase{"BannedTwiceUnbannedOnce",
                [](Platform::SceneObject&, UnitStateMachine& m) {
                    auto& idle = stateOf(m, Id::Idle);
                    idle.banSerialState(Id::Walk);
                    idle.banSerialState(Id::Walk);
                    // Two bans less one unban leave one, so Walk stays closed.
                    idle.unbanSerialState(Id::Walk);
                },
                Id::Walk, false},
        TryCase{"Unbanned",
                [](Platform::SceneObject&, UnitStateMachine& m) {
                    auto& idle = stateOf(m, Id::Idle);
                    idle.banSerialState(Id::Walk);
                    // One ban and one unban cancel out, so Walk is open again.
                    idle.unbanSerialState(Id::Walk);
                },
                Id::Walk, true},
        TryCase{"NotReady", [](Platform::SceneObject&, UnitStateMachine& m) { stateOf(m, Id::Walk).ready = false; },
                Id::Walk, false},
        TryCase{"NoStateWithThatId", nullptr, Id::Hidden, false}, TryCase{"PastTheEnd", nullptr, Id::Beyond, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonoStateMachineTest, AForcedChangeToAnIdPastTheEndIsRefusedBeforeTheOldStateIsLeft) {
    build({Id::Idle, Id::Attack});
    machine->start_();
    trace.clear();

    // Ids 0 and 2 give a list of three slots, so 9 lies beyond it. The throw comes before Idle is
    // exited, which keeps Idle current and the machine usable. tryGoToState answers false for such
    // an id instead of throwing.
    EXPECT_THROW(machine->forceGoToState(Id::Beyond), LumEngine::IndexOutOfRangeException);
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_EQ(machine->currentState(), states[0]);
    EXPECT_TRUE(states[0]->inState());
    machine->forceGoToState(Id::Attack);
    EXPECT_EQ(machine->currentState(), states[1]);
}

TEST_F(MonoStateMachineTest, AForcedChangeToAnEmptyEntryLeavesNoStateCurrent) {
    build({Id::Idle, Id::Die});
    machine->start_();
    trace.clear();
    Platform::EngineLogCapture log;

    // Die (5) makes the list six slots long, so Hidden (3) is within range but finds a null slot.
    // Idle is left all the same, one exception is logged where an entry would have been, and the
    // before and after listeners still run.
    machine->forceGoToState(Id::Hidden);

    EXPECT_THAT(trace, ElementsAre("exit 0 to 3", "before 0 to 3", "after 0 to 3"));
    EXPECT_EQ(machine->currentState(), nullptr);
    EXPECT_EQ(log.exceptions().size(), 1u);
    machine->forceGoToState(Id::Die);  // from no state: nothing to exit
    EXPECT_EQ(machine->currentState(), states[1]);
    // prevState still names Idle, the last state that was really left, although this change began
    // with none current.
    EXPECT_EQ(machine->prevState(), Id::Idle);
}

TEST_F(MonoStateMachineTest, GoToOrExecuteExecutesTheCurrentStateAndOtherwiseTries) {
    build({Id::Idle, Id::Walk});
    machine->start_();
    trace.clear();

    EXPECT_TRUE(machine->goToOrExecute(std::make_shared<Id>(0), 4));  // equal by id and class
    // The current state is executed with the argument and no change takes place, so the trace
    // holds no exit or entry.
    EXPECT_THAT(trace, ElementsAre("execute 0 4"));

    state(Id::Walk).ready = false;
    // Any state but the current one goes through a try, so an unready Walk gives false here and
    // the same call succeeds once it is ready.
    EXPECT_FALSE(machine->goToOrExecute(Id::Walk));
    state(Id::Walk).ready = true;
    EXPECT_TRUE(machine->goToOrExecute(Id::Walk));
    EXPECT_EQ(machine->currentState(), states[1]);
}

TEST_F(MonoStateMachineTest, ClearResetsTheMachineSoTheNextStartBeginsFromNone) {
    build({Id::Idle, Id::Walk});
    machine->start_();
    machine->forceGoToState(Id::Walk);
    // The ban and the scale are put on Walk, the current state, so that clear has values to reset
    // there besides the entry time.
    state(Id::Walk).banSerialState(Id::Idle);
    state(Id::Walk).setTimeScale(3.0f);

    machine->clear();

    EXPECT_EQ(machine->currentState(), nullptr);
    EXPECT_EQ(machine->prevState(), nullptr);
    EXPECT_FALSE(states[1]->inState());
    EXPECT_THAT(states[1]->bannedSerialStates, IsEmpty());
    EXPECT_EQ(states[1]->timeScale(), 1.0f);
    EXPECT_EQ(states[1]->lastEnterTime(), TracedState::kNever);
    trace.clear();
    machine->start_();
    // Both states start again, so clear keeps the collected list, while dispose empties it.
    EXPECT_THAT(trace, ElementsAre("start 0", "start 1", "enter 0 from none"));  // listeners are gone
}

TEST_F(MonoStateMachineTest, DisposeForgetsTheStatesSoNoChangeIsPossible) {
    build({Id::Idle, Id::Walk});
    machine->start_();

    machine->dispose();

    EXPECT_THAT(machine->allStates(), IsEmpty());
    EXPECT_EQ(machine->currentState(), nullptr);
    EXPECT_FALSE(states[0]->inState());
    // With the list empty even id 0 is past the end, so the forced change throws.
    EXPECT_THROW(machine->forceGoToState(Id::Idle), LumEngine::IndexOutOfRangeException);
}

TEST_F(MonoStateMachineTest, OnlyTheCurrentStateStepsAndPauseStopsItWithoutAnExit) {
    build({Id::Idle, Id::Walk});
    machine->start_();
    engine.runFrames(4, 0.25f);
    EXPECT_EQ(states[0]->updates, 4);
    // Four frames of 0.25 s make 1.0 at the default scale.
    EXPECT_FLOAT_EQ(states[0]->stateTimerFrame(), 1.0f);

    machine->pause();
    engine.runFrames(4, 0.25f);
    EXPECT_EQ(states[0]->updates, 4);
    EXPECT_EQ(machine->currentState(), states[0]);

    machine->unpause();
    machine->setTimeScale(2.0f);
    engine.runFrames(2, 0.25f);
    EXPECT_EQ(states[0]->updates, 6);
    // The first four frames gave 4 x 0.25 = 1.0, and the two after the pause run at scale 2 and
    // add 2 x 0.25 x 2 = 1.0. The paused frames add nothing.
    EXPECT_FLOAT_EQ(states[0]->updated, 2.0f);
    EXPECT_EQ(states[1]->updates, 0);
}

}  // namespace
}  // namespace HostTest
