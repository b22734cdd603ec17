#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/Unit.h"
#include "framework/foundation/concurrent/FutureState.h"

namespace LumEngine::concurrent {

template <class T>
class Future;

namespace detail {

template <class T>
struct IsFuture : std::false_type {};
template <class T>
struct IsFuture<Future<T>> : std::true_type {};

// What a future's map turns a function's result into: void becomes Unit.
template <class R>
using MappedValue = std::conditional_t<std::is_void_v<R>, Unit, std::remove_cvref_t<R>>;

template <class F, class... Args>
MappedValue<std::invoke_result_t<F&, Args...>> invokeMapped(F& fn, Args&&... args) {
    if constexpr (std::is_void_v<std::invoke_result_t<F&, Args...>>) {
        fn(std::forward<Args>(args)...);
        return Unit{};
    } else {
        return fn(std::forward<Args>(args)...);
    }
}

// The Future<D> a flatmap function's result converts to (a FutureWithProgress
// is also a Future).
template <class R>
struct FutureValueOf {
    using type = typename std::remove_cvref_t<R>::value_type;
};

}  // namespace detail

// The consumer side of an asynchronous result: a handle on a shared state that
// is pending, then resolved or rejected once. Handlers run at once on the
// completing thread (or at once on the registering thread when already
// complete). Copies are handles on the same state and compare equal.
template <class T>
class Future {
    static_assert(!std::is_void_v<T>, "use Future<Unit> for work without a value");

public:
    using value_type = T;
    using State = detail::FutureState<T>;

    // A handle on no state; every query throws InvalidOperationException.
    Future() = default;
    explicit Future(std::shared_ptr<State> state) : state_(std::move(state)) {}

    [[nodiscard]] bool valid() const noexcept { return state_ != nullptr; }

    // The value when resolved; throws "incomplete future" while pending and
    // the stored exception object when rejected.
    [[nodiscard]] const T& value() const { return state().value(); }
    // The stored exception when rejected; null otherwise.
    [[nodiscard]] std::exception_ptr exception() const { return state().exception(); }
    [[nodiscard]] bool isCompleted() const { return state().isCompleted(); }
    [[nodiscard]] bool isSuccess() const { return state().isResolved(); }
    [[nodiscard]] bool isFailure() const { return state().isRejected(); }
    // Never set by any producer.
    [[nodiscard]] std::optional<std::string> message() const { return std::nullopt; }

    // A future of fn(value); a failure passes through without calling fn, and
    // an exception thrown by fn rejects the derived future.
    template <class F>
    [[nodiscard]] auto map(F fn) const -> Future<detail::MappedValue<std::invoke_result_t<F&, const T&>>> {
        using D = detail::MappedValue<std::invoke_result_t<F&, const T&>>;
        auto next = std::make_shared<detail::FutureState<D>>();
        state().onComplete([next, fn = std::move(fn)](const Validation<T>& v) mutable {
            if (v.hasException()) return next->reject(v.exception());
            std::optional<D> result;
            try {
                result.emplace(detail::invokeMapped(fn, v.value()));
            } catch (...) {
                return next->reject(std::current_exception());
            }
            next->resolve(std::move(*result));
        });
        return Future<D>(std::move(next));
    }

    // Calls fn with the outcome, then completes the derived future with the
    // same outcome (with fn's exception when fn throws).
    [[nodiscard]] Future andThen(Procedure<const Validation<T>&> fn) const {
        auto next = std::make_shared<State>();
        state().onComplete([next, fn = std::move(fn)](const Validation<T>& v) {
            try {
                fn(v);
            } catch (...) {
                return next->reject(std::current_exception());
            }
            if (v.hasException()) {
                next->reject(v.exception());
            } else {
                next->resolve(v.value());
            }
        });
        return Future(std::move(next));
    }

    // A future that follows fn(value); a failure passes through without
    // calling fn, and an exception thrown by fn rejects the derived future.
    template <class F>
    [[nodiscard]] auto flatmap(F fn) const
        -> Future<typename detail::FutureValueOf<std::invoke_result_t<F&, const T&>>::type> {
        using D = typename detail::FutureValueOf<std::invoke_result_t<F&, const T&>>::type;
        auto next = std::make_shared<detail::FutureState<D>>();
        state().onComplete([next, fn = std::move(fn)](const Validation<T>& v) mutable {
            if (v.hasException()) return next->reject(v.exception());
            std::optional<Future<D>> inner;
            try {
                inner.emplace(fn(v.value()));
            } catch (...) {
                return next->reject(std::current_exception());
            }
            if (!inner->valid()) return next->reject(makeException(ArgumentNullException("flatmap function returned no future")));
            inner->onSuccess([next](const D& d) { next->resolve(d); });
            inner->onFailure([next](std::exception_ptr e) { next->reject(std::move(e)); });
        });
        return Future<D>(std::move(next));
    }

    void onComplete(Procedure<const Validation<T>&> handler) const { state().onComplete(std::move(handler)); }
    void onSuccess(Procedure<const T&> handler) const { state().onSuccess(std::move(handler)); }
    void onFailure(Procedure<std::exception_ptr> handler) const { state().onFailure(std::move(handler)); }

    // The shared state (for producers and combinators built on it).
    [[nodiscard]] const std::shared_ptr<State>& sharedState() const noexcept { return state_; }

    friend bool operator==(const Future& a, const Future& b) noexcept { return a.state_ == b.state_; }

private:
    State& state() const {
        if (!state_) throw InvalidOperationException("Future has no state");
        return *state_;
    }

    std::shared_ptr<State> state_;
};

}  // namespace LumEngine::concurrent
