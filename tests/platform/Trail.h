#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Engine.h"

namespace PlatformTest {

// The calls the engine made, as "<tag>.<call>" lines in call order.
using Trail = std::vector<std::string>;

// A behaviour that writes each engine call to a shared trail; optional hooks
// let a test act inside a call.
class Recorder : public Platform::Behaviour {
public:
    Recorder(std::shared_ptr<Trail> trail, std::string tag) : trail_(std::move(trail)), tag_(std::move(tag)) {}

    std::function<void()> onAwake, onStart, onUpdate, onFixedUpdate, onLateUpdate, onDisableHook, onDestroyHook;
    bool recordTicks = true;

protected:
    void awake() override { record("awake", onAwake); }
    void onEnable() override { record("enable", nullptr); }
    void start() override { record("start", onStart); }
    void fixedUpdate() override { tick("fixed", onFixedUpdate); }
    void update() override { tick("update", onUpdate); }
    void lateUpdate() override { tick("late", onLateUpdate); }
    void onDisable() override { record("disable", onDisableHook); }
    void onDestroy() override { record("destroy", onDestroyHook); }
    void onApplicationPause(bool paused) override { record(paused ? "pause" : "resume", nullptr); }
    void onApplicationFocus(bool focused) override { record(focused ? "focus" : "blur", nullptr); }
    void onApplicationQuit() override { record("quit", nullptr); }

private:
    void record(const char* call, const std::function<void()>& hook) {
        trail_->push_back(tag_ + "." + call);
        if (hook) hook();
    }
    void tick(const char* call, const std::function<void()>& hook) {
        if (recordTicks) trail_->push_back(tag_ + "." + call);
        if (hook) hook();
    }

    std::shared_ptr<Trail> trail_;
    std::string tag_;
};

// A plain behaviour with no calls of interest.
class Plain : public Platform::Behaviour {};

}  // namespace PlatformTest
