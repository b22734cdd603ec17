#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/PromiseLogging.h"

namespace LumEngine::concurrent {

// The producer side of a Future: pending until the first `resolve` or
// `reject`; every later completion is ignored. Copies are handles on the same
// state. Thread-safe: completions and registrations may race on any threads.
template <class T>
class Promise {
public:
    using State = detail::FutureState<T>;

    // A new pending promise.
    Promise() : state_(std::make_shared<State>()) {}

    // The view of this promise; equal on every call.
    [[nodiscard]] Future<T> future() const { return Future<T>(state_); }

    void resolve(T value) const { state_->resolve(std::move(value)); }
    // For promises of no value.
    void resolve() const
        requires std::is_same_v<T, Unit>
    {
        state_->resolve(Unit{});
    }
    // Rejects with the exception object itself; it must be present.
    void reject(std::exception_ptr exception) const { state_->reject(std::move(exception)); }
    // Rejects with a plain exception carrying the text.
    void reject(const std::string& message) const { reject(makeException(LumException(message))); }
    void reject(const char* message) const { reject(std::string(message)); }
    template <class E>
        requires std::is_base_of_v<std::exception, E>
    void reject(E exception) const {
        reject(std::make_exception_ptr(std::move(exception)));
    }

    // Rejects with the outcome's exception if it has one, else resolves with its value.
    void completeWith(const Validation<T>& outcome) const {
        if (outcome.hasException()) {
            reject(outcome.exception());
        } else {
            resolve(outcome.value());
        }
    }

    // Follows the other future: its success resolves this promise, its failure rejects it.
    void completeWithFuture(const Future<T>& other) const {
        const auto state = state_;
        other.onSuccess([state](const T& v) { state->resolve(v); });
        other.onFailure([state](std::exception_ptr e) { state->reject(std::move(e)); });
    }

    [[nodiscard]] bool isCompleted() const { return state_->isCompleted(); }
    [[nodiscard]] bool isResolved() const { return state_->isResolved(); }
    [[nodiscard]] bool isRejected() const { return state_->isRejected(); }
    // The outcome, none while pending.
    [[nodiscard]] std::optional<Validation<T>> value() const { return state_->outcome(); }

    // Whether unhandled rejections of T are silent (looked up once, then cached).
    [[nodiscard]] static bool mutedReject() { return concurrent::mutedReject<T>(); }

protected:
    explicit Promise(std::shared_ptr<State> state) : state_(std::move(state)) {}
    [[nodiscard]] const std::shared_ptr<State>& sharedState() const noexcept { return state_; }

private:
    std::shared_ptr<State> state_;
};

}  // namespace LumEngine::concurrent
