#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Function.h"
#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/ProgressFutureState.h"
#include "framework/foundation/concurrent/Validation.h"

namespace LumEngine::concurrent {

template <class T>
class FutureWithProgress;

namespace detail {

template <class T>
struct IsFutureWithProgress : std::false_type {};
template <class T>
struct IsFutureWithProgress<FutureWithProgress<T>> : std::true_type {};

// Progress of a state read through a weak reference: a derived future must not
// keep its source alive (the source's handlers already keep the derived one).
// A source that no longer exists can never complete, so it counts as 0.
template <class T>
float progressOf(const std::weak_ptr<ProgressFutureState<T>>& source) {
    const auto state = source.lock();
    return state ? state->progress() : 0.0f;
}

}  // namespace detail

// A future that also tells how far its work has come, pulled on each read of
// `progress` (1 once complete). Its map and flatmap carry progress; through a
// plain Future<T> handle the same future gives the plain forms without it.
// A function given to map, flatmap or combine that throws rejects the result.
template <class T>
class FutureWithProgress : public Future<T> {
public:
    using State = detail::ProgressFutureState<T>;
    using ProgressMap = Function<float, float>;

    // A handle on no state; every query throws InvalidOperationException.
    FutureWithProgress() = default;
    explicit FutureWithProgress(std::shared_ptr<State> state) : Future<T>(std::move(state)) {}

    // 1 when complete (also when rejected), else the producer's progress
    // function now, else 0. Not cached, not clamped.
    [[nodiscard]] float progress() const { return progressState().progress(); }

    // A future of fn(value) with this future's progress.
    template <class F>
    [[nodiscard]] auto map(F fn) const {
        return map(std::move(fn), identity());
    }

    // A future of fn(value) whose progress is mapProgressFn of this future's.
    template <class F>
    [[nodiscard]] auto map(F fn, ProgressMap mapProgressFn) const
        -> FutureWithProgress<detail::MappedValue<std::invoke_result_t<F&, const T&>>> {
        using D = detail::MappedValue<std::invoke_result_t<F&, const T&>>;
        auto next = std::make_shared<detail::ProgressFutureState<D>>(readThrough(std::move(mapProgressFn)));
        progressState().onComplete([next, fn = std::move(fn)](const Validation<T>& v) mutable {
            if (v.hasException()) return next->reject(v.exception());
            std::optional<D> result;
            try {
                result.emplace(detail::invokeMapped(fn, v.value()));
            } catch (...) {
                return next->reject(std::current_exception());
            }
            next->resolve(std::move(*result));
        });
        return FutureWithProgress<D>(std::move(next));
    }

    // A future following fn(value), with this future's progress.
    template <class F>
    [[nodiscard]] auto flatmap(F fn) const {
        return flatmap(std::move(fn), identity());
    }

    // A future following fn(value). Only this first stage is measured: its
    // progress is mapProgressFn of this future's, and mapProgressFn(1) from
    // this future's success until the inner future completes.
    template <class F>
    [[nodiscard]] auto flatmap(F fn, ProgressMap mapProgressFn) const
        -> FutureWithProgress<typename detail::FutureValueOf<std::invoke_result_t<F&, const T&>>::type> {
        using D = typename detail::FutureValueOf<std::invoke_result_t<F&, const T&>>::type;
        auto next = std::make_shared<detail::ProgressFutureState<D>>(readThrough(mapProgressFn));
        progressState().onComplete([next, fn = std::move(fn), mapProgressFn](const Validation<T>& v) mutable {
            if (v.hasException()) return next->reject(v.exception());
            next->setProgressFn([mapProgressFn] { return mapProgressFn(1.0f); });
            std::optional<Future<D>> inner;
            try {
                inner.emplace(fn(v.value()));
            } catch (...) {
                return next->reject(std::current_exception());
            }
            if (!inner->valid())
                return next->reject(makeException(ArgumentNullException("flatmap function returned no future")));
            inner->onComplete([next](const Validation<D>& iv) {
                if (iv.hasException()) {
                    next->reject(iv.exception());
                } else {
                    next->resolve(iv.value());
                }
            });
        });
        return FutureWithProgress<D>(std::move(next));
    }

    // A future of combineFn(this value, other value) once both succeed; the
    // first failure to arrive rejects it. Its progress is
    // combineProgressFn(this progress, other progress).
    template <class D, class F>
    [[nodiscard]] auto combine(const FutureWithProgress<D>& other, F combineFn,
                               Function<float, float, float> combineProgressFn) const
        -> FutureWithProgress<detail::MappedValue<std::invoke_result_t<F&, const T&, const D&>>> {
        using E = detail::MappedValue<std::invoke_result_t<F&, const T&, const D&>>;
        // Values arrive here, so neither input's handler holds the other input.
        struct Pending {
            explicit Pending(F fn) : combineFn(std::move(fn)) {}
            F combineFn;
            std::mutex mutex;
            std::optional<T> a;
            std::optional<D> d;
        };
        auto pending = std::make_shared<Pending>(std::move(combineFn));
        auto next = std::make_shared<detail::ProgressFutureState<E>>();
        const std::weak_ptr<State> weakA = typedState();
        const std::weak_ptr<detail::ProgressFutureState<D>> weakD = other.typedState();
        next->setProgressFn([pending, weakA, weakD, combineProgressFn] {
            bool aDone = false;
            bool dDone = false;
            {
                const std::scoped_lock lock(pending->mutex);
                aDone = pending->a.has_value();
                dDone = pending->d.has_value();
            }
            return combineProgressFn(aDone ? 1.0f : detail::progressOf(weakA),
                                     dDone ? 1.0f : detail::progressOf(weakD));
        });
        const auto finish = [next, pending] {
            std::optional<E> result;
            try {
                result.emplace(detail::invokeMapped(pending->combineFn, *pending->a, *pending->d));
            } catch (...) {
                return next->reject(std::current_exception());
            }
            next->resolve(std::move(*result));
        };
        progressState().onComplete([next, pending, finish](const Validation<T>& v) {
            if (v.hasException()) return next->reject(v.exception());
            bool both = false;
            {
                const std::scoped_lock lock(pending->mutex);
                pending->a.emplace(v.value());
                both = pending->d.has_value();
            }
            if (both) finish();
        });
        other.progressState().onComplete([next, pending, finish](const Validation<D>& v) {
            if (v.hasException()) return next->reject(v.exception());
            bool both = false;
            {
                const std::scoped_lock lock(pending->mutex);
                pending->d.emplace(v.value());
                both = pending->a.has_value();
            }
            if (both) finish();
        });
        return FutureWithProgress<E>(std::move(next));
    }

    // The shared progress state (for producers and combinators built on it).
    [[nodiscard]] std::shared_ptr<State> typedState() const {
        return std::static_pointer_cast<State>(this->sharedState());
    }

private:
    template <class U>
    friend class FutureWithProgress;

    static ProgressMap identity() {
        return ProgressMap([](float p) { return p; });
    }

    State& progressState() const {
        if (!this->valid()) throw InvalidOperationException("Future has no state");
        return static_cast<State&>(*this->sharedState());
    }

    // A progress function reading this future's progress through mapProgressFn.
    Function<float> readThrough(ProgressMap mapProgressFn) const {
        if (!this->valid()) throw InvalidOperationException("Future has no state");
        const std::weak_ptr<State> source = typedState();
        return Function<float>([source, mapProgressFn = std::move(mapProgressFn)] {
            return mapProgressFn(detail::progressOf(source));
        });
    }
};

}  // namespace LumEngine::concurrent
