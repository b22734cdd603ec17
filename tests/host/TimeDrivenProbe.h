/*
 * Provides test objects that turn the calls made by the time-driven base classes into lines of
 * text. The enable overrides tell the base which kinds of step to ask for, and the execute
 * overrides pass their delta to one formatter that appends to a shared list. The prioritised
 * variant adds fixed answers for list id, priority and persistence. Base members are re-exported
 * as public so that tests can look at the timers directly.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/ToText.h"
#include "framework/host/scheduler/AbstractTimeDriven.h"
#include "framework/host/scheduler/PrioritisedAbstractTimeDriven.h"
#include "platform/Engine.h"

namespace HostTest {

// "<frame> <tag> <kind> <delta>" for each execute call, in call order.
using Calls = std::vector<std::string>;

// Which kinds of step a probe asks for.
struct Kinds {
    // Tests fill these by position, so Kinds{false, true} means frame alone. Reordering the fields
    // would still compile but change what the tests ask for.
    bool fixed = true;
    bool frame = false;
    bool lateFixed = false;
    bool lateFrame = false;
};

// Writes every execute call to a shared list. Base is AbstractTimeDriven or
// PrioritisedAbstractTimeDriven.
template <class Base>
class Probe : public Base {
public:
    Probe(std::shared_ptr<Calls> calls, std::string tag, Kinds kinds)
        : calls_(std::move(calls)), tag_(std::move(tag)), kinds_(kinds) {}

    // Valid only once the probe is constructed: a virtual call made from a base constructor would
    // not reach this override.
    bool enableFixedTime() const override { return kinds_.fixed; }
    bool enableFrameTime() const override { return kinds_.frame; }
    bool enableLateFixedTime() const override { return kinds_.lateFixed; }
    bool enableLateFrameTime() const override { return kinds_.lateFrame; }

    using Base::ignoreTimeScale;
    using Base::lateTimer;
    using Base::timer;
    using Base::timerObject;

protected:
    void fixedTimeExecute(float delta) override { note("fixed", delta); }
    void frameExecute(float delta) override { note("frame", delta); }
    void lateFixedTimeExecute(float delta) override { note("lateFixed", delta); }
    void lateFrameExecute(float delta) override { note("lateFrame", delta); }

private:
    void note(const char* kind, float delta) {
        // Asks for the current engine at each call, so a probe needs no engine of its own, but one
        // must exist whenever a step is delivered. A line reads like "2 scaled fixed 0.25".
        calls_->push_back(std::to_string(Platform::Engine::current().time().frameCount()) + " " + tag_ + " " + kind +
                          " " + LumEngine::toText(delta));
    }

    std::shared_ptr<Calls> calls_;
    std::string tag_;
    Kinds kinds_;
};

// A prioritised probe on a list id, at a priority, optionally persistent.
class PrioritisedProbe : public Probe<LumHost::scheduler::PrioritisedAbstractTimeDriven> {
public:
    PrioritisedProbe(std::shared_ptr<Calls> calls, std::string tag, Kinds kinds, std::string listId,
                     LumHost::scheduler::MonoTimePriority priority, bool persistent = false)
        : Probe(std::move(calls), std::move(tag), kinds),
          listId_(std::move(listId)),
          priority_(priority),
          persistent_(persistent) {}

    // An empty id is allowed; the tests expect such a probe to get no timer object.
    std::string priorityListId() const override { return listId_; }
    LumHost::scheduler::MonoTimePriority priority() const override { return priority_; }
    // The same value serves the late lists, so one probe cannot have different early and late
    // priorities.
    LumHost::scheduler::MonoTimePriority latePriority() const override { return priority_; }
    bool persistentTimer() const override { return persistent_; }

private:
    std::string listId_;
    LumHost::scheduler::MonoTimePriority priority_;
    bool persistent_;
};

using PlainProbe = Probe<LumHost::scheduler::AbstractTimeDriven>;

}  // namespace HostTest
