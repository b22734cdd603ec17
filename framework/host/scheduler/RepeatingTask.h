#pragma once

#include <cstdint>
#include <utility>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/scheduler/ITask.h"

namespace LumHost::scheduler {

// What can be cancelled without a number.
class Cancelable {
public:
    virtual ~Cancelable() = default;
    virtual void cancel() = 0;

protected:
    Cancelable() = default;
    Cancelable(const Cancelable&) = default;
    Cancelable& operator=(const Cancelable&) = default;
};

// The handle side of a repeated chain; not pooled. Cancelling it, with any
// number, ends the chain: the occurrence already queued does nothing and
// queues no successor.
class RepeatingTask final : public LumEngine::scheduler::ITask, public Cancelable {
public:
    RepeatingTask() = default;
    explicit RepeatingTask(LumEngine::concurrent::Procedure<> step) : callback(std::move(step)) {}

    void cancel() override { canceled = true; }
    void cancel(std::int32_t) override { canceled = true; }
    // Runs the chain's step unless cancelled.
    void invoke() const {
        if (!canceled && callback) callback();
    }

    LumEngine::concurrent::Procedure<> callback;  // the chain's step
    bool canceled = false;
};

}  // namespace LumHost::scheduler
