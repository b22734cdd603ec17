#pragma once

#include <any>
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
#include "framework/foundation/ToText.h"
#include "framework/foundation/TypeName.h"
#include "framework/foundation/concurrent/Failure.h"
#include "framework/foundation/concurrent/Function.h"
#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/FutureWithProgress.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Promise.h"
#include "framework/foundation/concurrent/Success.h"
#include "framework/foundation/concurrent/Validation.h"
#include "framework/foundation/datastructure/Pair.h"
#include "framework/foundation/scheduler/IScheduler.h"

namespace LumEngine::concurrent {

namespace detail {

template <class T>
concept FutureHandle = std::is_base_of_v<Future<typename std::remove_cvref_t<T>::value_type>, std::remove_cvref_t<T>>;

// The outcomes of a list of inputs as their handlers deliver them. Inputs'
// handlers hold this record, never the other inputs.
template <class V>
struct Slots {
    explicit Slots(std::size_t count) : values(count) {}

    // Stores slot i; true when this filled the last empty slot.
    bool fill(std::size_t i, V value) {
        const std::scoped_lock lock(mutex);
        values[i].emplace(std::move(value));
        return ++filled == values.size();
    }

    std::mutex mutex;
    std::vector<std::optional<V>> values;
    std::size_t filled = 0;
};

}  // namespace detail

// The combinators of futures: already-completed futures, several futures into
// one, behaviour attached to one future, and time limits. Inputs are observed
// through their handlers, so any future works as an input (a future with
// progress acts as a plain one here). Results are new promises' futures unless
// said otherwise; each completes at most once and logs an unhandled rejection
// like any promise. Functions given here run unguarded (what they throw reaches
// whoever completed the input), except where said.
struct Futures {
    Futures() = delete;

    template <class A>
    using Success = concurrent::Success<A>;
    template <class A>
    using Failure = concurrent::Failure<A>;

    // A future succeeded with value.
    template <class A>
    [[nodiscard]] static Success<std::decay_t<A>> success(A&& value) {
        return Success<std::decay_t<A>>(std::forward<A>(value));
    }

    // A future failed with the exception itself (never logged as unhandled).
    template <class A>
    [[nodiscard]] static Failure<A> failure(std::exception_ptr exception) {
        return Failure<A>(std::move(exception));
    }
    // A future failed with a plain exception carrying the text.
    template <class A>
    [[nodiscard]] static Failure<A> failure(const std::string& message) {
        return Failure<A>(makeException(LumException(message)));
    }
    template <class A, class E>
        requires std::is_base_of_v<std::exception, E>
    [[nodiscard]] static Failure<A> failure(E exception) {
        return Failure<A>(std::make_exception_ptr(std::move(exception)));
    }

    // The future fn returns; a Failure of the very exception when fn throws.
    // A failure of the returned future passes through unchanged.
    template <class F>
    [[nodiscard]] static auto exceptionToFailure(F fn)
        -> Future<typename std::remove_cvref_t<std::invoke_result_t<F&>>::value_type> {
        using A = typename std::remove_cvref_t<std::invoke_result_t<F&>>::value_type;
        try {
            return fn();
        } catch (...) {
            return Failure<A>(std::current_exception());
        }
    }

    // The same outcome, the value seen as an untyped value.
    template <class T>
    [[nodiscard]] static Future<std::any> asAny(const Future<T>& future) {
        if (future.isCompleted()) {
            if (future.isFailure()) return Failure<std::any>(future.exception());
            return Success<std::any>(std::any(future.value()));
        }
        return future.map([](const T& value) { return std::any(value); });
    }
    // The same outcome and progress, the value seen as an untyped value.
    template <class T>
    [[nodiscard]] static FutureWithProgress<std::any> asAny(const FutureWithProgress<T>& future) {
        return future.map([](const T& value) { return std::any(value); });
    }

    // combineFn of all values in list order once every input has succeeded;
    // the first failure to arrive rejects. An empty list resolves at once.
    template <class D, class F>
    [[nodiscard]] static auto reduce(const std::vector<Future<D>>& futures, F combineFn)
        -> Future<detail::MappedValue<std::invoke_result_t<F&, const std::vector<D>&>>> {
        using E = detail::MappedValue<std::invoke_result_t<F&, const std::vector<D>&>>;
        const Promise<E> p;
        if (futures.empty()) {
            p.resolve(detail::invokeMapped(combineFn, std::vector<D>{}));
            return p.future();
        }
        auto slots = std::make_shared<detail::Slots<D>>(futures.size());
        auto combine = std::make_shared<F>(std::move(combineFn));
        for (std::size_t i = 0; i < futures.size(); ++i) {
            futures[i].onComplete([p, slots, combine, i](const Validation<D>& v) {
                if (v.hasException()) return p.reject(v.exception());
                if (!slots->fill(i, v.value())) return;
                std::vector<D> values;
                values.reserve(slots->values.size());
                for (auto& slot : slots->values) values.push_back(std::move(*slot));
                p.resolve(detail::invokeMapped(*combine, std::as_const(values)));
            });
        }
        return p.future();
    }
    // As above over the futures given after the function.
    template <class F, detail::FutureHandle First, detail::FutureHandle... Rest>
    [[nodiscard]] static auto reduce(F combineFn, const First& first, const Rest&... rest) {
        using D = typename First::value_type;
        return reduce(std::vector<Future<D>>{first, rest...}, std::move(combineFn));
    }

    // Whether every value is true (true for none); the first failure to arrive rejects.
    [[nodiscard]] static Future<bool> allTrue(const std::vector<Future<bool>>& futures) {
        return reduce(futures, [](const std::vector<bool>& values) {
            for (const bool v : values)
                if (!v) return false;
            return true;
        });
    }
    template <detail::FutureHandle... Fs>
    [[nodiscard]] static Future<bool> allTrue(const Fs&... futures) {
        return allTrue(std::vector<Future<bool>>{futures...});
    }

    // The values in list order. Inputs are taken one after the other, so the
    // failure reported is the first by position, once all before it succeeded;
    // an input that never completes holds the result pending. Inputs complete
    // at the call give a Success or Failure at once.
    template <class A>
    [[nodiscard]] static Future<std::vector<A>> sequence(const std::vector<Future<A>>& futures) {
        auto walk = std::make_shared<SequenceWalk<A>>(futures);
        if (const auto failed = walk->consumeCompleted()) return Failure<std::vector<A>>(*failed);
        if (walk->done()) return Success<std::vector<A>>(std::move(walk->values));
        SequenceWalk<A>::waitForNext(walk);
        return walk->promise.future();
    }

    // Every input's outcome in list order, once all have completed; never fails.
    template <class A>
    [[nodiscard]] static Future<std::vector<Validation<A>>> batch(const std::vector<Future<A>>& futures) {
        const Promise<std::vector<Validation<A>>> p;
        if (futures.empty()) {
            p.resolve({});
            return p.future();
        }
        auto slots = std::make_shared<detail::Slots<Validation<A>>>(futures.size());
        for (std::size_t i = 0; i < futures.size(); ++i) {
            futures[i].onComplete([p, slots, i](const Validation<A>& v) {
                if (!slots->fill(i, v)) return;
                std::vector<Validation<A>> outcomes;
                outcomes.reserve(slots->values.size());
                for (auto& slot : slots->values) outcomes.push_back(std::move(*slot));
                p.resolve(std::move(outcomes));
            });
        }
        return p.future();
    }

    // The pair of both values; the first failure to arrive rejects (b's when
    // both have already failed).
    template <class A, class B>
    [[nodiscard]] static Future<datastructure::Pair<A, B>> pipeWith(const Future<A>& a, const Future<B>& b) {
        const Promise<datastructure::Pair<A, B>> p;
        a.onSuccess([p, b](const A& av) {
            b.onSuccess([p, av](const B& bv) { p.resolve(datastructure::Pair<A, B>(av, bv)); });
        });
        b.onFailure([p](std::exception_ptr e) { p.reject(std::move(e)); });
        a.onFailure([p](std::exception_ptr e) { p.reject(std::move(e)); });
        return p.future();
    }

    // Calls prediction at once (when present), then completes as f did if
    // verification accepts f's value, else fails with "Prediction Verification Failed".
    template <class T>
    [[nodiscard]] static Future<T> predict(const Future<T>& f, Procedure<> prediction,
                                           std::type_identity_t<Function<const T&, bool>> verification) {
        if (!verification) throw ArgumentNullException("predict needs a verification");
        const Promise<T> p;
        if (prediction) prediction();
        f.onComplete([p, verification = std::move(verification)](const Validation<T>& v) {
            if (v.hasException()) {
                p.reject(v.exception());
            } else if (verification(v.value())) {
                p.resolve(v.value());
            } else {
                p.reject("Prediction Verification Failed");
            }
        });
        return p.future();
    }

    // f's value; on failure, the outcome of the future fn returns for f's exception.
    template <class T>
    [[nodiscard]] static Future<T> recoverWith(const Future<T>& f,
                                               std::type_identity_t<Function<std::exception_ptr, Future<T>>> fn) {
        if (!fn) throw ArgumentNullException("recoverWith needs a recovery function");
        const Promise<T> p;
        f.onComplete([p, fn = std::move(fn)](const Validation<T>& v) {
            if (!v.hasException()) return p.resolve(v.value());
            const Future<T> recovery = fn(v.exception());
            recovery.onComplete([p](const Validation<T>& r) { p.completeWith(r); });
        });
        return p.future();
    }

    // f itself when complete. Otherwise a future that completes as f does,
    // unless proc, called with its promise after `seconds` of frame time on
    // this class's scheduler, completes it first. The timed task is not
    // cancelled when f wins; proc then still runs and its completion is ignored.
    // Throws "Constructor Function is still NULL" before a scheduler constructor exists.
    template <class T>
    [[nodiscard]] static Future<T> completeAfter(const Future<T>& f, float seconds,
                                                 std::type_identity_t<Procedure<Promise<T>>> proc) {
        if (f.isCompleted()) return f;
        if (!proc) throw ArgumentNullException("completeAfter needs a procedure");
        const auto timer = scheduler();
        const Promise<T> p;
        timer->addFrameTimeSchedule(seconds, [p, proc = std::move(proc)] { proc(p); });
        p.completeWithFuture(f);
        return p.future();
    }

    // completeAfter rejecting with "<future> timeout after <seconds> seconds.".
    template <class T>
    [[nodiscard]] static Future<T> rejectAfter(const Future<T>& f, float seconds) {
        return completeAfter(f, seconds, [seconds](Promise<T> p) {
            p.reject(typeName<Future<T>>() + " timeout after " + toText(seconds) + " seconds.");
        });
    }

    // completeAfter resolving with T's default value.
    template <class T>
    [[nodiscard]] static Future<T> resolveAfter(const Future<T>& f, float seconds) {
        return completeAfter(f, seconds, [](Promise<T> p) { p.resolve(T{}); });
    }

    // This class's own scheduler, made by SchedulerFactory::makeScheduler on
    // first use and kept; a failed first try leaves it to the next call.
    [[nodiscard]] static std::shared_ptr<LumEngine::scheduler::IScheduler> scheduler();
    // Test only: forgets the scheduler, so the next timed call makes a new one.
    static void resetSchedulerForTests();

private:
    // Walks the inputs of `sequence` in order, holding only those still ahead,
    // so a pending input's handler never holds the input itself.
    template <class A>
    struct SequenceWalk {
        explicit SequenceWalk(const std::vector<Future<A>>& futures) : ahead(futures) {
            values.reserve(futures.size());
        }

        [[nodiscard]] bool done() const { return next == ahead.size(); }

        // Takes every input that is complete now, in order; the exception of
        // the first failed one, if any.
        std::optional<std::exception_ptr> consumeCompleted() {
            while (!done() && ahead[next].isCompleted()) {
                Future<A> input = std::exchange(ahead[next], Future<A>{});
                ++next;
                if (input.isFailure()) return input.exception();
                values.push_back(input.value());
            }
            return std::nullopt;
        }

        static void waitForNext(const std::shared_ptr<SequenceWalk>& walk) {
            Future<A> input = std::exchange(walk->ahead[walk->next], Future<A>{});
            ++walk->next;
            input.onComplete([walk](const Validation<A>& v) {
                if (v.hasException()) return walk->promise.reject(v.exception());
                walk->values.push_back(v.value());
                if (const auto failed = walk->consumeCompleted()) return walk->promise.reject(*failed);
                if (walk->done()) return walk->promise.resolve(std::move(walk->values));
                waitForNext(walk);
            });
        }

        std::vector<Future<A>> ahead;
        std::size_t next = 0;
        std::vector<A> values;
        Promise<std::vector<A>> promise;
    };
};

}  // namespace LumEngine::concurrent
