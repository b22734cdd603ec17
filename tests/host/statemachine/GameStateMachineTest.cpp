#include "framework/host/statemachine/GameStateMachine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/LumException.h"
#include "framework/host/statemachine/GameFlowState.h"
#include "framework/host/statemachine/StateParam.h"
#include "tests/support/LogCapture.h"

namespace {

LUM_ENUM(Flow, std::int32_t, None = 0, Boot = 1, Menu = 2, Battle = 3, Shop = 4, Unused = 9)

using Machine = LumEngine::GameStateMachine<Flow>;
using ParamPtr = std::shared_ptr<LumEngine::StateParam>;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct NamedParam final : LumEngine::StateParam {
    explicit NamedParam(std::string n) : name(std::move(n)) {}
    std::string name;
};

// A state that writes what happens to it into a shared trace and runs
// optional actions from its hooks.
class TracedState : public LumEngine::GameFlowState<Flow> {
public:
    TracedState(Flow value, std::vector<std::string>& trace) : value_(value), trace_(trace) {}

    Flow gameState() const override { return value_; }
    void onEnter(const ParamPtr& param, Flow prev) override {
        const auto named = std::dynamic_pointer_cast<NamedParam>(param);
        trace_.push_back("enter " + LumEngine::toText(value_) + " from " + LumEngine::toText(prev) +
                         (named ? " with " + named->name : ""));
        if (onEnterAction) onEnterAction();
    }
    void onExit(Flow next) override {
        trace_.push_back("exit " + LumEngine::toText(value_) + " to " + LumEngine::toText(next));
        if (onExitAction) onExitAction();
    }
    void Process() override { trace_.push_back("process " + LumEngine::toText(value_)); }

    std::function<void()> onEnterAction;
    std::function<void()> onExitAction;

private:
    Flow value_;
    std::vector<std::string>& trace_;
};

class OtherState final : public TracedState {
public:
    using TracedState::TracedState;
};

// A machine with Boot, Menu, Battle and Shop registered and both change
// events traced; hooks and listeners run optional actions.
struct FlowBench {
    FlowBench() {
        for (const Flow value : {Flow::Boot, Flow::Menu, Flow::Battle, Flow::Shop})
            states.push_back(LumEngine::GameFlowState<Flow>::create<TracedState>(machine, value, trace));
        machine->onBeforeChangeStateFromTo() += before;
        machine->onChangedStateFromTo() += after;
    }

    TracedState& state(Flow value) { return *states.at(static_cast<std::size_t>(value) - 1); }
    std::vector<std::string> entries() const { return log.logs(); }

    LumTest::LogCapture log;
    std::shared_ptr<Machine> machine = Machine::create();
    std::vector<std::string> trace;
    std::vector<std::shared_ptr<TracedState>> states;
    std::function<void()> beforeAction;
    std::function<void()> afterAction;
    LumEngine::StateChangeEvent<Flow>::Listener before = [this](Flow from, Flow to) {
        trace.push_back("before " + LumEngine::toText(from) + ">" + LumEngine::toText(to));
        if (beforeAction) beforeAction();
    };
    LumEngine::StateChangeEvent<Flow>::Listener after = [this](Flow from, Flow to) {
        trace.push_back("after " + LumEngine::toText(from) + ">" + LumEngine::toText(to));
        if (afterAction) afterAction();
    };
};

TEST(GameStateMachineTest, AChangeLeavesNotifiesEntersAndNotifiesWithLogLinesByName) {
    FlowBench b;
    b.machine->changeState(Flow::Boot);
    EXPECT_THAT(b.trace, ElementsAre("before None>Boot", "enter Boot from None", "after None>Boot"));
    EXPECT_THAT(b.entries(), ElementsAre("Entering Boot from None"));  // no leaving line, no exit

    b.trace.clear();
    b.machine->changeState(Flow::Menu, std::make_shared<NamedParam>("p"));
    EXPECT_THAT(b.trace,
                ElementsAre("exit Boot to Menu", "before Boot>Menu", "enter Menu from Boot with p", "after Boot>Menu"));
    EXPECT_THAT(b.entries(), ElementsAre("Entering Boot from None", "Leaving Boot to Menu", "Entering Menu from Boot"));
    EXPECT_EQ(b.machine->currentGameState().get(), &b.state(Flow::Menu));

    b.trace.clear();
    b.machine->changeState(Flow::Menu);  // the active state is left and entered again
    EXPECT_THAT(b.trace, ElementsAre("exit Menu to Menu", "before Menu>Menu", "enter Menu from Menu", "after Menu>Menu"));

    b.trace.clear();
    b.machine->Process();
    EXPECT_THAT(b.trace, ElementsAre("process Menu"));
}

TEST(GameStateMachineTest, ListenersRunInSubscriptionOrderUntilUnsubscribed) {
    FlowBench b;
    std::vector<std::string> seen;
    const LumEngine::StateChangeEvent<Flow>::Listener second = [&](Flow, Flow to) {
        seen.push_back("second " + LumEngine::toText(to));
    };
    b.machine->onChangedStateFromTo() += second;
    b.machine->changeState(Flow::Boot);
    b.machine->onChangedStateFromTo() -= b.after;
    b.machine->onChangedStateFromTo() -= second;
    b.machine->changeState(Flow::Menu);
    EXPECT_THAT(seen, ElementsAre("second Boot"));
    EXPECT_THAT(b.trace, ElementsAre("before None>Boot", "enter Boot from None", "after None>Boot", "exit Boot to Menu",
                                   "before Boot>Menu", "enter Menu from Boot"));
}

TEST(GameStateMachineTest, ARequestDuringAChangeIsQueuedOnlyWhileAStateIsBeingEntered) {
    struct Case {
        const char* during;
        std::function<void(FlowBench&, std::function<void()>)> hook;
        bool refused;
    };
    const Case cases[] = {
        {"onExit", [](FlowBench& t, std::function<void()> a) { t.state(Flow::Boot).onExitAction = a; },
         true},
        {"before listener", [](FlowBench& t, std::function<void()> a) { t.beforeAction = a; }, true},
        {"after listener", [](FlowBench& t, std::function<void()> a) { t.afterAction = a; }, true},
        {"onEnter", [](FlowBench& t, std::function<void()> a) { t.state(Flow::Menu).onEnterAction = a; },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.during);
        FlowBench t;
        t.machine->changeState(Flow::Boot);
        bool requested = false;
        c.hook(t, [&] {
            if (requested) return;
            requested = true;
            t.machine->changeState(Flow::Battle);
        });
        t.trace.clear();
        if (c.refused) {
            try {
                t.machine->changeState(Flow::Menu);
                ADD_FAILURE() << "no exception";
            } catch (const LumEngine::NotSupportedException& e) {
                EXPECT_EQ(e.message(), "Changing State Here is not allowed!");
            }
            EXPECT_EQ(std::count(t.trace.begin(), t.trace.end(), "enter Battle from Menu"), 0);
        } else {
            t.machine->changeState(Flow::Menu);
            EXPECT_THAT(t.trace, ElementsAre("exit Boot to Menu", "before Boot>Menu", "enter Menu from Boot",
                                             "after Boot>Menu", "exit Menu to Battle", "before Menu>Battle",
                                             "enter Battle from Menu", "after Menu>Battle"));
        }
        // Either way the machine takes the next request.
        t.trace.clear();
        t.machine->changeState(Flow::Shop);
        EXPECT_EQ(t.machine->currentGameState()->gameState(), Flow::Shop);
    }
}

TEST(GameStateMachineTest, OfTwoRequestsDuringOneEntryTheLastRunsWithItsOwnParameter) {
    FlowBench b;
    b.machine->changeState(Flow::Boot);
    b.state(Flow::Menu).onEnterAction = [&b] {
        b.state(Flow::Menu).onEnterAction = nullptr;
        b.machine->changeState(Flow::Battle, std::make_shared<NamedParam>("first"));
        b.machine->changeState(Flow::Unused);  // unregistered: logged, the queued request stays
        b.machine->changeState(Flow::Shop, std::make_shared<NamedParam>("second"));
    };
    b.trace.clear();
    b.machine->changeState(Flow::Menu);
    EXPECT_THAT(b.trace, ElementsAre("exit Boot to Menu", "before Boot>Menu", "enter Menu from Boot", "after Boot>Menu",
                                   "exit Menu to Shop", "before Menu>Shop", "enter Shop from Menu with second",
                                   "after Menu>Shop"));
    EXPECT_THAT(b.log.errors(), ElementsAre("Cannot Change State - State Not Found: Unused"));
    EXPECT_THAT(b.entries(), ElementsAre("Entering Boot from None", "Leaving Boot to Menu", "Entering Menu from Boot",
                                       "Leaving Menu to Shop", "Entering Shop from Menu"));
}

TEST(GameStateMachineTest, AnUnregisteredStateIsLoggedAndChangesNothing) {
    FlowBench b;
    b.machine->changeState(Flow::Boot);
    b.trace.clear();
    b.machine->changeState(Flow::Unused);
    EXPECT_THAT(b.trace, IsEmpty());
    EXPECT_THAT(b.log.errors(), ElementsAre("Cannot Change State - State Not Found: Unused"));
    EXPECT_EQ(b.machine->currentGameState()->gameState(), Flow::Boot);
}

TEST(GameStateMachineTest, AThrowingHookOrListenerLeavesTheMachineReadyAndDropsTheQueuedChange) {
    struct Case {
        const char* where;
        std::function<void(FlowBench&, std::function<void()>)> hook;
        Flow activeAfter;
    };
    const Case cases[] = {
        {"onExit", [](FlowBench& t, std::function<void()> a) { t.state(Flow::Boot).onExitAction = a; },
         Flow::Boot},
        {"before listener", [](FlowBench& t, std::function<void()> a) { t.beforeAction = a; }, Flow::Boot},
        {"onEnter", [](FlowBench& t, std::function<void()> a) { t.state(Flow::Menu).onEnterAction = a; },
         Flow::Menu},
        {"after listener", [](FlowBench& t, std::function<void()> a) { t.afterAction = a; }, Flow::Menu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        FlowBench t;
        t.machine->changeState(Flow::Boot);
        // A request queued by the entry, then a failure later in the change.
        t.state(Flow::Menu).onEnterAction = [&t] { t.machine->changeState(Flow::Battle); };
        bool thrown = false;
        c.hook(t, [&, queueFirst = std::string(c.where) == "onEnter"] {
            if (thrown) return;
            thrown = true;
            if (queueFirst) t.machine->changeState(Flow::Battle);
            throw std::runtime_error("hook failed");
        });
        EXPECT_THROW(t.machine->changeState(Flow::Menu), std::runtime_error);
        EXPECT_EQ(t.machine->currentGameState()->gameState(), c.activeAfter);

        t.trace.clear();
        t.state(Flow::Menu).onEnterAction = nullptr;
        t.machine->changeState(Flow::Shop);  // works: neither refused nor queued
        EXPECT_EQ(t.machine->currentGameState()->gameState(), Flow::Shop);
        EXPECT_EQ(std::count(t.trace.begin(), t.trace.end(), "enter Battle from Menu"), 0);
    }
}

TEST(GameStateMachineTest, RegisteringASecondHandlerForAValueKeepsTheFirst) {
    FlowBench b;
    std::vector<std::string> otherTrace;
    const auto other = std::make_shared<OtherState>(Flow::Boot, otherTrace);
    b.machine->registerState(other);
    EXPECT_EQ(b.machine->getState(Flow::Boot).get(), &b.state(Flow::Boot));
    EXPECT_EQ(b.machine->getStateAs<OtherState>(Flow::Boot), nullptr);
    EXPECT_NE(b.machine->getStateAs<TracedState>(Flow::Boot), nullptr);
    EXPECT_EQ(b.machine->getStateAs<TracedState>(Flow::Unused), nullptr);
    EXPECT_THROW((void)b.machine->getState(Flow::Unused), LumEngine::KeyNotFoundException);
    EXPECT_THAT(b.log.entries(), IsEmpty());
}

TEST(GameStateMachineTest, GoToStateIfCurrentStateChangesOnlyFromTheActiveState) {
    FlowBench b;
    EXPECT_FALSE(b.state(Flow::Boot).isCurrentGameState());  // nothing active yet
    b.state(Flow::Boot).goToStateIfCurrentState(Flow::Menu);
    EXPECT_EQ(b.machine->currentGameState(), nullptr);

    b.state(Flow::Boot).goToState(Flow::Boot);
    EXPECT_TRUE(b.state(Flow::Boot).isCurrentGameState());
    EXPECT_FALSE(b.state(Flow::Menu).isCurrentGameState());
    b.state(Flow::Menu).goToStateIfCurrentState(Flow::Battle);
    EXPECT_EQ(b.machine->currentGameState()->gameState(), Flow::Boot);
    b.state(Flow::Boot).goToStateIfCurrentState(Flow::Battle);
    EXPECT_EQ(b.state(Flow::Battle).currentGameState()->gameState(), Flow::Battle);
    EXPECT_THAT(b.log.errors(), ElementsAre("Wrong state! To: Menu CurrentState: None",
                                          "Wrong state! To: Battle CurrentState: Boot"));
}

TEST(GameFlowStateTest, AnUnboundStateIsNeverCurrentAndCannotChangeState) {
    std::vector<std::string> trace;
    const auto loose = std::make_shared<TracedState>(Flow::Boot, trace);
    EXPECT_FALSE(loose->isCurrentGameState());
    EXPECT_THROW(loose->goToState(Flow::Menu), LumEngine::InvalidOperationException);
    EXPECT_EQ(loose->stateMachine(), nullptr);
}

TEST(GameStateMachineInstanceTest, InstanceIsMadeOnceUntilReset) {
    const auto first = Machine::instance();
    EXPECT_EQ(Machine::instance(), first);
    Machine::resetInstanceForTests();
    EXPECT_NE(Machine::instance(), first);
    Machine::resetInstanceForTests();
}

}  // namespace
