#pragma once

#include <cstddef>
#include <utility>
#include <variant>

#include "framework/foundation/concurrent/Callback.h"
#include "framework/foundation/concurrent/Procedure.h"

namespace LumEngine::datastructure {

// A value that is either a left value of A or a right value of B; A and B may
// be the same type. An immutable value type.
template <class A, class B>
class Either {
public:
    // A left value.
    [[nodiscard]] static Either left(A value) { return Either(std::in_place_index<0>, std::move(value)); }
    // A right value.
    [[nodiscard]] static Either right(B value) { return Either(std::in_place_index<1>, std::move(value)); }

    // A function of A that wraps its argument as a left value and returns
    // fn's result for it. Call as `left<T>(fn)`.
    template <class T>
    [[nodiscard]] static concurrent::Callback<T(A)> left(concurrent::Callback<T(Either)> fn) {
        return [fn = std::move(fn)](A value) -> T { return fn(Either::left(std::move(value))); };
    }

    // A function of B that wraps its argument as a right value and returns
    // fn's result for it. Call as `right<T>(fn)`.
    template <class T>
    [[nodiscard]] static concurrent::Callback<T(B)> right(concurrent::Callback<T(Either)> fn) {
        return [fn = std::move(fn)](B value) -> T { return fn(Either::right(std::move(value))); };
    }

    // Calls onLeft with a left value or onRight with a right value.
    void match(const concurrent::Procedure<A>& onLeft, const concurrent::Procedure<B>& onRight) const {
        if (value_.index() == 0) {
            onLeft(std::get<0>(value_));
        } else {
            onRight(std::get<1>(value_));
        }
    }

    // The result of the one function that fits. Call as `match<T>(...)` when
    // passing lambdas.
    template <class T>
    [[nodiscard]] T match(const concurrent::Callback<T(A)>& onLeft, const concurrent::Callback<T(B)>& onRight) const {
        return value_.index() == 0 ? onLeft(std::get<0>(value_)) : onRight(std::get<1>(value_));
    }

private:
    template <std::size_t I, class V>
    Either(std::in_place_index_t<I> side, V&& value) : value_(side, std::forward<V>(value)) {}

    std::variant<A, B> value_;
};

}  // namespace LumEngine::datastructure
