#pragma once

#include <memory>
#include <utility>

#include "framework/foundation/concurrent/Function.h"
#include "framework/foundation/concurrent/FutureWithProgress.h"
#include "framework/foundation/concurrent/ProgressFutureState.h"
#include "framework/foundation/concurrent/Promise.h"

namespace LumEngine::concurrent {

// A promise whose future also reports progress, read from a progress function
// while pending (1 once complete). Completes like any Promise; the progress
// function is dropped with the handlers on completion. Thread-safe like Promise.
template <class T>
class PromiseWithProgress : public Promise<T> {
public:
    using State = detail::ProgressFutureState<T>;
    using ProgressFn = Function<float>;

    // A pending promise without progress function (progress 0 while pending).
    PromiseWithProgress() : Promise<T>(std::make_shared<State>()) {}
    // A pending promise reading its progress from getProgress.
    explicit PromiseWithProgress(ProgressFn getProgress) : Promise<T>(std::make_shared<State>(std::move(getProgress))) {}

    // Replaces the progress function, at any time (empty: none).
    void setProgressFn(ProgressFn progressFn) const { typedState()->setProgressFn(std::move(progressFn)); }

    // The view of this promise; equal on every call.
    [[nodiscard]] FutureWithProgress<T> futureWithProgress() const { return FutureWithProgress<T>(typedState()); }
    // The same view (usable wherever a Future<T> is expected).
    [[nodiscard]] FutureWithProgress<T> future() const { return futureWithProgress(); }

    using Promise<T>::completeWith;
    // Follows the other future, reporting its progress until it completes.
    void completeWith(const FutureWithProgress<T>& other) const {
        if (!other.valid()) throw ArgumentNullException("completeWith needs a future");
        const std::weak_ptr<State> source = other.typedState();
        completeWith(other, ProgressFn([source] { return detail::progressOf(source); }));
    }
    // Takes progressFn as progress function, then follows the other future:
    // its success resolves this promise, its failure rejects it.
    void completeWith(const FutureWithProgress<T>& other, ProgressFn progressFn) const {
        setProgressFn(std::move(progressFn));
        this->completeWithFuture(other);
    }

private:
    [[nodiscard]] std::shared_ptr<State> typedState() const {
        return std::static_pointer_cast<State>(this->sharedState());
    }
};

}  // namespace LumEngine::concurrent
