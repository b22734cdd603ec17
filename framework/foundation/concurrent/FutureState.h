#pragma once

#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/TypeName.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/PromiseLogging.h"
#include "framework/foundation/concurrent/Validation.h"

namespace LumEngine::concurrent::detail {

// The shared core behind a promise and its future: single assignment, handlers
// run on the completing thread in the order completion, then success or
// failure. One mutex guards the state; no handler ever runs under it, so a
// registration racing a completion either joins that completion's handlers or
// runs at once on its own thread, never both and never neither.
template <class T>
class FutureState {
public:
    using CompletionHandler = Procedure<const Validation<T>&>;
    using SuccessHandler = Procedure<const T&>;
    using FailureHandler = Procedure<std::exception_ptr>;

    FutureState() = default;
    FutureState(const FutureState&) = delete;
    FutureState& operator=(const FutureState&) = delete;
    virtual ~FutureState() = default;

    // Completes with success unless already complete.
    void resolve(T value) {
        Handlers taken;
        {
            const std::scoped_lock lock(mutex_);
            if (completed_) return;
            completed_ = resolved_ = true;
            outcome_.emplace(Validation<T>::success(std::move(value)));
            taken = takeHandlers();
        }
        const Validation<T>& outcome = *outcome_;  // immutable from here on
        for (const auto& h : taken.completion) h(outcome);
        for (const auto& h : taken.success) h(outcome.value());
        clearEvents();
    }

    // Completes with failure unless already complete; an unhandled rejection
    // (no completion and no failure handler) of an unmuted type logs a warning.
    void reject(std::exception_ptr exception) {
        if (!exception) throw ArgumentNullException("reject needs an exception");
        Handlers taken;
        {
            const std::scoped_lock lock(mutex_);
            if (completed_) return;
            completed_ = rejected_ = true;
            outcome_.emplace(Validation<T>::failure(std::move(exception)));
            taken = takeHandlers();
        }
        const Validation<T>& outcome = *outcome_;
        for (const auto& h : taken.completion) h(outcome);
        if (!taken.failure.empty()) {
            for (const auto& h : taken.failure) h(outcome.exception());
        } else if (taken.completion.empty() && !mutedReject<T>()) {
            LogUtil::logWarning("Unhandled Promise Failure Type: " + typeName<T>() +
                                " Message: " + exceptionMessage(outcome.exception()));
        }
        clearEvents();
    }

    void onComplete(CompletionHandler handler) {
        {
            const std::scoped_lock lock(mutex_);
            if (!completed_) {
                handlers_.completion.push_back(std::move(handler));
                return;
            }
        }
        handler(*outcome_);
    }

    void onSuccess(SuccessHandler handler) {
        {
            const std::scoped_lock lock(mutex_);
            if (!completed_) {
                handlers_.success.push_back(std::move(handler));
                return;
            }
            if (!resolved_) return;
        }
        handler(outcome_->value());
    }

    void onFailure(FailureHandler handler) {
        {
            const std::scoped_lock lock(mutex_);
            if (!completed_) {
                handlers_.failure.push_back(std::move(handler));
                return;
            }
            if (!rejected_) return;
        }
        handler(outcome_->exception());
    }

    [[nodiscard]] bool isCompleted() const {
        const std::scoped_lock lock(mutex_);
        return completed_;
    }
    [[nodiscard]] bool isResolved() const {
        const std::scoped_lock lock(mutex_);
        return resolved_;
    }
    [[nodiscard]] bool isRejected() const {
        const std::scoped_lock lock(mutex_);
        return rejected_;
    }

    // The value of a resolved state; throws "incomplete future" while pending
    // and the stored exception object again when rejected.
    [[nodiscard]] const T& value() const {
        {
            const std::scoped_lock lock(mutex_);
            if (!completed_) throw LumException("incomplete future");
        }
        if (outcome_->hasException()) std::rethrow_exception(outcome_->exception());
        return outcome_->value();
    }

    // The stored exception of a rejected state; null otherwise.
    [[nodiscard]] std::exception_ptr exception() const {
        const std::scoped_lock lock(mutex_);
        return rejected_ ? outcome_->exception() : nullptr;
    }

    // The outcome, none while pending.
    [[nodiscard]] std::optional<Validation<T>> outcome() const {
        const std::scoped_lock lock(mutex_);
        return outcome_;
    }

protected:
    // Runs last on every completion whose handlers all returned; a subclass
    // drops its own references here.
    virtual void clearEvents() {}

private:
    struct Handlers {
        std::vector<CompletionHandler> completion;
        std::vector<SuccessHandler> success;
        std::vector<FailureHandler> failure;
    };

    Handlers takeHandlers() { return std::exchange(handlers_, Handlers{}); }

    mutable std::mutex mutex_;
    bool completed_ = false;
    bool resolved_ = false;
    bool rejected_ = false;
    std::optional<Validation<T>> outcome_;
    Handlers handlers_;
};

}  // namespace LumEngine::concurrent::detail
