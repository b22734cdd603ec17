#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/FutureState.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Validation.h"

namespace LumEngine::concurrent {

namespace detail {

// A state rejected from birth that never reports the rejection as unhandled:
// nobody could have registered a handler before it existed.
template <class T>
std::shared_ptr<FutureState<T>> quietlyRejected(std::exception_ptr exception) {
    if (!exception) throw ArgumentNullException("A failure needs an exception");
    auto state = std::make_shared<FutureState<T>>();
    state->onComplete([](const Validation<T>&) {});
    state->reject(std::move(exception));
    return state;
}

}  // namespace detail

// A future that has failed from the moment it exists. Handlers given to it run
// at once and are not kept; it never logs an unhandled failure, and neither do
// the failures its own map, flatmap and andThen return. Through a plain
// Future<A> handle it behaves as any rejected future.
template <class A>
class Failure : public Future<A> {
public:
    // Throws ArgumentNullException for a null exception.
    explicit Failure(std::exception_ptr exception) : Future<A>(detail::quietlyRejected<A>(std::move(exception))) {}

    // A new failure of the same exception; fn is not called.
    template <class F>
    [[nodiscard]] auto map(F) const -> Failure<detail::MappedValue<std::invoke_result_t<F&, const A&>>> {
        return Failure<detail::MappedValue<std::invoke_result_t<F&, const A&>>>(this->exception());
    }

    // A new failure of the same exception; fn is not called.
    template <class F>
    [[nodiscard]] auto flatmap(F) const
        -> Failure<typename detail::FutureValueOf<std::invoke_result_t<F&, const A&>>::type> {
        return Failure<typename detail::FutureValueOf<std::invoke_result_t<F&, const A&>>::type>(this->exception());
    }

    // Calls fn with the failed outcome, then returns a new failure of the same
    // exception (of fn's own exception when fn throws).
    [[nodiscard]] Failure andThen(Procedure<const Validation<A>&> fn) const {
        const std::exception_ptr e = this->exception();
        try {
            fn(Validation<A>::failure(e));
        } catch (...) {
            return Failure(std::current_exception());
        }
        return Failure(e);
    }
};

}  // namespace LumEngine::concurrent
