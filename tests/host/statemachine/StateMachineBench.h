#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/Dynamic.h"
#include "framework/host/statemachine/MonoStateMachine.h"
#include "framework/host/statemachine/State.h"
#include "framework/host/statemachine/StateID.h"
#include "tests/host/HostFixture.h"

namespace HostTest {

// The identities of the test machine; 3 and 4 are never given a state, 9 lies
// past the end of any machine built here.
class UnitStateID final : public LumGameEngine::StateID {
public:
    explicit UnitStateID(std::int32_t id) : StateID(id) {}

    using Ref = std::shared_ptr<const UnitStateID>;
    static inline const Ref Idle = std::make_shared<UnitStateID>(0);
    static inline const Ref Walk = std::make_shared<UnitStateID>(1);
    static inline const Ref Attack = std::make_shared<UnitStateID>(2);
    static inline const Ref Hidden = std::make_shared<UnitStateID>(3);
    static inline const Ref Die = std::make_shared<UnitStateID>(5);
    static inline const Ref Beyond = std::make_shared<UnitStateID>(9);
};

[[nodiscard]] inline std::string idText(const UnitStateID::Ref& state) {
    return state ? std::to_string(state->id()) : "none";
}

// A state that writes what happens to it into a shared trace and runs
// optional actions from its hooks.
class TracedState final : public LumGameEngine::State<UnitStateID> {
public:
    TracedState(UnitStateID::Ref id, std::vector<std::string>& trace) : id_(std::move(id)), trace_(trace) {}

    [[nodiscard]] StateRef state() const override { return id_; }
    void start_() override { trace_.push_back("start " + idText(id_)); }
    void execute(const Param& param) override { trace_.push_back("execute " + idText(id_) + " " + param.toString()); }

    std::function<void()> onEnterAction;
    std::function<void()> onExitAction;
    bool ready = true;
    float updated = 0.0f;  // sum of the scaled deltas given to _update
    int updates = 0;

protected:
    bool _isReady(const Param& /*param*/) override { return ready; }
    void _onEnter(const StateRef& prev, const Param& param) override {
        trace_.push_back("enter " + idText(id_) + " from " + idText(prev) +
                         (param.isNull() ? "" : " with " + param.toString()));
        if (const auto action = onEnterAction) action();
    }
    void _onExit(const StateRef& next) override {
        trace_.push_back("exit " + idText(id_) + " to " + idText(next));
        if (const auto action = onExitAction) action();
    }
    void _update(float scaledDelta) override {
        updated += scaledDelta;
        ++updates;
    }

private:
    UnitStateID::Ref id_;
    std::vector<std::string>& trace_;
};

class UnitStateMachine final : public LumGameEngine::MonoStateMachine<UnitStateID, TracedState> {};

// One active scene object with states of the given ids (added in that order)
// and then the machine, whose change events are traced.
class StateMachineFixture : public HostFixture {
protected:
    void build(const std::vector<UnitStateID::Ref>& ids) {
        unit = Platform::SceneObject::create("unit");
        for (const auto& id : ids) states.push_back(unit->addComponent<TracedState>(id, trace));
        machine = unit->addComponent<UnitStateMachine>();
        before = machine->onBeforeStateChangeFromTo().register_(
            [this](const UnitStateID::Ref& from, const UnitStateID::Ref& to) {
                trace.push_back("before " + idText(from) + " to " + idText(to));
                if (const auto action = beforeAction) action();
            });
        after = machine->onAfterStateChangeFromTo().register_(
            [this](const UnitStateID::Ref& from, const UnitStateID::Ref& to) {
                trace.push_back("after " + idText(from) + " to " + idText(to));
                if (const auto action = afterAction) action();
            });
    }

    // The state with that id.
    [[nodiscard]] TracedState& state(const UnitStateID::Ref& id) const { return *machine->tryGetState(id).second; }

    std::vector<std::string> trace;
    std::shared_ptr<Platform::SceneObject> unit;
    std::vector<std::shared_ptr<TracedState>> states;
    std::shared_ptr<UnitStateMachine> machine;
    std::function<void()> beforeAction;
    std::function<void()> afterAction;
    LumEngine::concurrent::RegistrationPtr before;
    LumEngine::concurrent::RegistrationPtr after;
};

}  // namespace HostTest
