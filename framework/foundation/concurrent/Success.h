#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Failure.h"
#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/FutureState.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Validation.h"

namespace LumEngine::concurrent {

// A future that has succeeded from the moment it exists. Handlers given to it
// run at once and are not kept. Its map, flatmap and andThen call their
// function at once; one that throws gives a Failure of what it threw.
template <class A>
class Success : public Future<A> {
public:
    explicit Success(A value) : Future<A>(resolved(std::move(value))) {}

    // A new success of fn(value).
    template <class F>
    [[nodiscard]] auto map(F fn) const -> Future<detail::MappedValue<std::invoke_result_t<F&, const A&>>> {
        using D = detail::MappedValue<std::invoke_result_t<F&, const A&>>;
        std::optional<D> result;
        try {
            result.emplace(detail::invokeMapped(fn, this->value()));
        } catch (...) {
            return Failure<D>(std::current_exception());
        }
        return Success<D>(std::move(*result));
    }

    // The very future fn returns for the value.
    template <class F>
    [[nodiscard]] auto flatmap(F fn) const
        -> Future<typename detail::FutureValueOf<std::invoke_result_t<F&, const A&>>::type> {
        using D = typename detail::FutureValueOf<std::invoke_result_t<F&, const A&>>::type;
        std::optional<Future<D>> result;
        try {
            result.emplace(fn(this->value()));
        } catch (...) {
            return Failure<D>(std::current_exception());
        }
        if (!result->valid()) return Failure<D>(makeException(ArgumentNullException("flatmap function returned no future")));
        return std::move(*result);
    }

    // Calls fn with the successful outcome, then returns a new success of the
    // same value (a failure of fn's exception when fn throws).
    [[nodiscard]] Future<A> andThen(Procedure<const Validation<A>&> fn) const {
        try {
            fn(Validation<A>::success(this->value()));
        } catch (...) {
            return Failure<A>(std::current_exception());
        }
        return Success(this->value());
    }

private:
    static std::shared_ptr<detail::FutureState<A>> resolved(A value) {
        auto state = std::make_shared<detail::FutureState<A>>();
        state->resolve(std::move(value));
        return state;
    }
};

}  // namespace LumEngine::concurrent
