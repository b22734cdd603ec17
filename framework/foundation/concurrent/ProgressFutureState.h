#pragma once

#include <mutex>
#include <utility>

#include "framework/foundation/concurrent/Function.h"
#include "framework/foundation/concurrent/FutureState.h"

namespace LumEngine::concurrent::detail {

// The core of a future with progress: a future state that also holds the
// function its progress is pulled from while pending. The function is
// dropped with the handlers once the state completes.
template <class T>
class ProgressFutureState : public FutureState<T> {
public:
    using ProgressFn = Function<float>;

    ProgressFutureState() = default;
    explicit ProgressFutureState(ProgressFn progressFn) : progressFn_(std::move(progressFn)) {}

    // 1 once complete; else the progress function's value now; else 0.
    // The function runs outside the lock and unguarded.
    [[nodiscard]] float progress() const {
        if (this->isCompleted()) return 1.0f;
        const ProgressFn fn = progressFunction();
        if (!fn) return this->isCompleted() ? 1.0f : 0.0f;
        const float value = fn();
        return this->isCompleted() ? 1.0f : value;
    }

    // Replaces the progress function (empty: none).
    void setProgressFn(ProgressFn progressFn) {
        const std::scoped_lock lock(mutex_);
        progressFn_ = std::move(progressFn);
    }

    [[nodiscard]] ProgressFn progressFunction() const {
        const std::scoped_lock lock(mutex_);
        return progressFn_;
    }

protected:
    void clearEvents() override {
        ProgressFn dropped;  // what it kept alive goes outside the lock
        {
            const std::scoped_lock lock(mutex_);
            dropped = std::exchange(progressFn_, ProgressFn{});
        }
        FutureState<T>::clearEvents();
    }

private:
    mutable std::mutex mutex_;
    ProgressFn progressFn_;
};

}  // namespace LumEngine::concurrent::detail
