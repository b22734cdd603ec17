#pragma once

#include <cstdint>
#include <memory>

#include "framework/foundation/concurrent/Function.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/host/thread/IRoutineExecutor.h"
#include "framework/host/thread/RetrySupport.h"
#include "platform/Behaviour.h"
#include "platform/Routine.h"

namespace LumHost {

// The singleton component that runs frame-stepped routines, calls back when
// a routine or an engine operation has finished, and restarts a routine that
// asks for it. Kept across scene loads. Main thread only.
class RoutineExecutor : public Platform::Behaviour, public IRoutineExecutor {
public:
    class RetrySupportImpl : public RetrySupport {
    public:
        void requestRetry(float after) override {
            needRetry = true;
            retryWaitInterval = after;
        }
        void newAttempt() {
            ++retryCount;
            needRetry = false;
            retryWaitInterval = 0.0f;
        }

        bool needRetry = false;
        float retryWaitInterval = 0.0f;
        std::int32_t retryCount = 0;  // attempts started after the first
    };

    using RetryTask = LumEngine::concurrent::Function<std::shared_ptr<RetrySupport>, Platform::Routine>;
    using Callback = LumEngine::concurrent::Procedure<>;

    // The component on its scene object "RoutineExecutor", made on first use
    // (again in the current engine once the one that had it is gone).
    [[nodiscard]] static std::shared_ptr<RoutineExecutor> instance();
    // Test only: forgets the instance.
    static void resetForTests();

    RoutineExecutor() = default;

    // Starts the routine on this component.
    Platform::RoutineHandle execute(Platform::Routine routine) override;
    // Starts it and calls onComplete (when present) once it has finished;
    // never when it failed or was stopped.
    Platform::RoutineHandle execute(Platform::Routine routine, Callback onComplete);
    // Calls onComplete once the operation (any engine wait) is over.
    Platform::RoutineHandle execute(Platform::Wait operation, Callback onComplete);

    // Runs routine as part of itself, then calls onComplete and ends.
    [[nodiscard]] static Platform::Routine executeWithCallback(Platform::Routine routine, Callback onComplete);
    // Waits for the operation once, then ends.
    [[nodiscard]] static Platform::Routine toRoutine(Platform::Wait operation);

    // Runs task's routine; while an attempt calls `requestRetry` before it
    // finishes, waits the asked interval and starts another attempt with the
    // same support object. No limit: the task stops by not asking.
    Platform::RoutineHandle executeWithRetry(RetryTask task);
    Platform::RoutineHandle executeWithRetry(RetryTask task, std::shared_ptr<RetrySupportImpl> support);
    // One attempt and, when asked, the wait before the next.
    [[nodiscard]] static Platform::Routine retrySupported(RetryTask task, std::shared_ptr<RetrySupportImpl> support);

protected:
    void awake() override;
};

}  // namespace LumHost
