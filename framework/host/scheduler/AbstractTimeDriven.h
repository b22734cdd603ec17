#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/host/scheduler/MonoLateTimeDriven.h"
#include "framework/host/scheduler/MonoTimeDriven.h"
#include "platform/SceneObject.h"

namespace LumHost::scheduler {

// A plain object driven by the engine's steps. A derived class says which
// kinds of step it wants (the fixed step by default; the frame; the late
// fixed step and late frame) and overrides the matching execute operations;
// it gets a timer scene object of its own, named after its class, under the
// factory's root, with a timer component that calls it back with the step's
// game time. Nothing is called while the engine's time scale is 0 unless
// `ignoreTimeScale` is set. Made only through `create`; `Dispose` (or the
// object's destruction) destroys the timer object. Main thread only.
//
// A scheduler, for instance:
//   class Scheduler : public AbstractTimeDriven {
//   public:
//       bool enableFrameTime() const override { return true; }
//   protected:
//       void fixedTimeExecute(float delta) override;  // each fixed step
//       void frameExecute(float delta) override;      // each frame
//   };
//   auto scheduler = AbstractTimeDriven::create<Scheduler>();
class AbstractTimeDriven : public std::enable_shared_from_this<AbstractTimeDriven> {
public:
    // Makes a T from args, then runs its set-up as T overrides it:
    // `initTimerObject`, then `registerTimerCallbacks`.
    template <std::derived_from<AbstractTimeDriven> T, class... Args>
    [[nodiscard]] static std::shared_ptr<T> create(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        AbstractTimeDriven& base = *object;  // the set-up is protected in derived classes
        base.initTimerObject();
        base.registerTimerCallbacks();
        return object;
    }

    AbstractTimeDriven(const AbstractTimeDriven&) = delete;
    AbstractTimeDriven& operator=(const AbstractTimeDriven&) = delete;
    // Destroys the timer object unless disposed already.
    virtual ~AbstractTimeDriven();

    // Runs `dispose` once; later calls do nothing. The step entries do
    // nothing once disposed.
    virtual void Dispose();
    [[nodiscard]] virtual bool needTimerObject() const;
    [[nodiscard]] virtual bool enableFixedTime() const { return true; }
    [[nodiscard]] virtual bool enableFrameTime() const { return false; }
    [[nodiscard]] virtual bool enableLateFixedTime() const { return false; }
    [[nodiscard]] virtual bool enableLateFrameTime() const { return false; }

    // Fixed step or frame enabled.
    [[nodiscard]] bool needTimer() const { return enableFixedTime() || enableFrameTime(); }
    // Late fixed step or late frame enabled.
    [[nodiscard]] bool needLateTimer() const { return enableLateFixedTime() || enableLateFrameTime(); }

    // The timer object's own active flag (false without one); writing it
    // stops or resumes the engine's calls.
    [[nodiscard]] bool enabled() const;
    void setEnabled(bool enabled);

    // The step entries the timer components call: each calls the matching
    // execute with the engine's delta time of the step in progress.
    void _fixedTimeExecute();
    void _frameExecute();
    void _lateFixedTimeExecute();
    void _lateFrameExecute();

protected:
    AbstractTimeDriven() = default;

    virtual void initTimerObject();
    virtual void registerTimerCallbacks();
    virtual void fixedTimeExecute(float /*deltaTime*/) {}
    virtual void frameExecute(float /*deltaTime*/) {}
    virtual void lateFixedTimeExecute(float /*deltaTime*/) {}
    virtual void lateFrameExecute(float /*deltaTime*/) {}
    // Destroys the timer object when it still exists and forgets the timers.
    virtual void dispose();

    // The short name of the object's own class ("Scheduler"), without
    // namespace or template arguments.
    [[nodiscard]] std::string className() const;
    // A callback that runs entry on this object while it lives.
    [[nodiscard]] LumEngine::concurrent::Procedure<> stepEntry(void (AbstractTimeDriven::*entry)());

    bool disposed = false;
    std::shared_ptr<Platform::SceneObject> timerObject;
    std::shared_ptr<MonoTimeDriven> timer;
    std::shared_ptr<MonoTimeDriven> lateTimer;  // a MonoLateTimeDriven
    bool ignoreTimeScale = false;

private:
    template <class Execute>
    void runStep(Execute execute);
};

}  // namespace LumHost::scheduler
