#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Function.h"
#include "framework/foundation/concurrent/FutureWithProgress.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/PromiseWithProgress.h"
#include "framework/foundation/concurrent/Validation.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/foundation/scheduler/TaskCancelAction.h"

namespace LumEngine::concurrent {

// Factories and combinators of futures with progress.
struct FuturesWithProgress {
    FuturesWithProgress() = delete;

    // A future succeeded with value; progress 1.
    template <class A>
    [[nodiscard]] static FutureWithProgress<std::decay_t<A>> success(A&& value) {
        const PromiseWithProgress<std::decay_t<A>> p;
        p.resolve(std::forward<A>(value));
        return p.futureWithProgress();
    }

    // A future failed with a plain exception carrying the text; as nobody can
    // have registered a handler yet, it logs the unhandled-failure warning.
    template <class A>
    [[nodiscard]] static FutureWithProgress<A> failure(const std::string& message) {
        return failure<A>(makeException(LumException(message)));
    }
    // A future failed with the exception itself; logs like the text form.
    template <class A>
    [[nodiscard]] static FutureWithProgress<A> failure(std::exception_ptr exception) {
        const PromiseWithProgress<A> p;
        p.reject(std::move(exception));
        return p.futureWithProgress();
    }

    // The future fn returns; when fn throws, `failure` with the message of what
    // it threw (a plain exception, not the thrown object).
    template <class F>
    [[nodiscard]] static auto exceptionToFailure(F fn)
        -> FutureWithProgress<typename std::remove_cvref_t<std::invoke_result_t<F&>>::value_type> {
        using A = typename std::remove_cvref_t<std::invoke_result_t<F&>>::value_type;
        try {
            return fn();
        } catch (...) {
            return failure<A>(exceptionMessage(std::current_exception()));
        }
    }

    // combineFn of all values in list order once every input has succeeded;
    // the first failure to arrive rejects; an empty list resolves at once.
    // Progress: combineProgressFn of every input's progress in list order.
    template <class D, class F>
    [[nodiscard]] static auto reduce(const std::vector<FutureWithProgress<D>>& futures, F combineFn,
                                     Function<const std::vector<float>&, float> combineProgressFn)
        -> FutureWithProgress<detail::MappedValue<std::invoke_result_t<F&, const std::vector<D>&>>> {
        using E = detail::MappedValue<std::invoke_result_t<F&, const std::vector<D>&>>;
        const PromiseWithProgress<E> p;
        if (futures.empty()) {
            p.resolve(detail::invokeMapped(combineFn, std::vector<D>{}));
            return p.futureWithProgress();
        }
        auto pending = std::make_shared<Pending<D, F>>(futures, std::move(combineFn));
        p.setProgressFn([pending, combineProgressFn = std::move(combineProgressFn)] {
            return combineProgressFn(pending->progresses());
        });
        for (std::size_t i = 0; i < futures.size(); ++i) {
            futures[i].onComplete([p, pending, i](const Validation<D>& v) {
                if (v.hasException()) return p.reject(v.exception());
                if (auto values = pending->fill(i, v.value()))
                    p.resolve(detail::invokeMapped(pending->combineFn, std::as_const(*values)));
            });
        }
        return p.futureWithProgress();
    }

    // The values in list order; the first failure to arrive rejects (not the
    // first by position). Progress: the mean of the inputs' progresses.
    template <class A>
    [[nodiscard]] static FutureWithProgress<std::vector<A>> sequence(const std::vector<FutureWithProgress<A>>& futures) {
        return reduce(
            futures, [](const std::vector<A>& values) { return values; },
            [](const std::vector<float>& progresses) {
                float sum = 0;
                for (const float p : progresses) sum += p;
                return sum / static_cast<float>(progresses.size());
            });
    }
    template <class First, class... Rest>
        requires(detail::IsFutureWithProgress<First>::value && (detail::IsFutureWithProgress<Rest>::value && ...))
    [[nodiscard]] static auto sequence(const First& first, const Rest&... rest) {
        using A = typename First::value_type;
        return sequence(std::vector<FutureWithProgress<A>>{first, rest...});
    }

    // Calls handler with the future's progress on every frame tick of the
    // shared scheduler (the first on the next frame) while the future is
    // pending; the repeating task cancels itself at the first tick after
    // completion. The returned handle cancels it sooner.
    template <class A>
    static scheduler::TaskCancelAction reportProgressPerFrame(const FutureWithProgress<A>& future,
                                                              Procedure<float> handler) {
        if (!future.valid()) throw ArgumentNullException("reportProgressPerFrame needs a future");
        auto own = std::make_shared<scheduler::TaskCancelAction>();
        *own = scheduler::SchedulerFactory::getScheduler()->addRepeatedFrameNumberSchedule(
            0, 1, [future, handler = std::move(handler), own] {
                if (future.isCompleted()) return own->dispatch();
                if (handler) handler(future.progress());
            });
        return *own;
    }

private:
    // What a pending reduce shares between its inputs' handlers and its
    // progress function: the values as they arrive and weak views of the inputs.
    template <class D, class F>
    struct Pending {
        Pending(const std::vector<FutureWithProgress<D>>& futures, F fn) : combineFn(std::move(fn)), values(futures.size()) {
            inputs.reserve(futures.size());
            for (const auto& f : futures) inputs.push_back(f.typedState());
        }

        // Stores value i; all values in list order when this was the last.
        std::optional<std::vector<D>> fill(std::size_t i, const D& value) {
            const std::scoped_lock lock(mutex);
            values[i].emplace(value);
            if (++filled < values.size()) return std::nullopt;
            std::vector<D> all;
            all.reserve(values.size());
            for (auto& v : values) all.push_back(std::move(*v));
            return all;
        }

        // Each input's progress; one that has succeeded counts as 1 even if
        // nobody holds it any more.
        std::vector<float> progresses() const {
            std::vector<bool> done(inputs.size());
            {
                const std::scoped_lock lock(mutex);
                for (std::size_t i = 0; i < values.size(); ++i) done[i] = filled == values.size() || values[i].has_value();
            }
            std::vector<float> out;
            out.reserve(inputs.size());
            for (std::size_t i = 0; i < inputs.size(); ++i) out.push_back(done[i] ? 1.0f : detail::progressOf(inputs[i]));
            return out;
        }

        F combineFn;
        mutable std::mutex mutex;
        std::vector<std::optional<D>> values;
        std::size_t filled = 0;
        std::vector<std::weak_ptr<detail::ProgressFutureState<D>>> inputs;
    };
};

}  // namespace LumEngine::concurrent
