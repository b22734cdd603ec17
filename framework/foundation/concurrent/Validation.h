#pragma once

#include <concepts>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/ToText.h"

namespace LumEngine::concurrent {

// A completed outcome: a value or an exception. Built once, never changed;
// one instance per completed promise is shared by all its handlers.
template <class T>
class Validation {
public:
    // A success holding the value.
    static Validation success(T value) { return Validation(std::move(value)); }
    // A failure holding the exception; the value is T's default where T has one.
    static Validation failure(std::exception_ptr exception) {
        Validation v;
        v.hasException_ = true;
        v.exception_ = std::move(exception);
        if constexpr (std::default_initializable<T>) v.value_.emplace();
        return v;
    }
    // Calls fn at once: a success of its result, or a failure of what it threw.
    template <class F>
    static Validation fromFunction(F&& fn) {
        try {
            return success(std::forward<F>(fn)());
        } catch (...) {
            return failure(std::current_exception());
        }
    }

    explicit Validation(T value) : value_(std::move(value)) {}

    [[nodiscard]] bool hasException() const noexcept { return hasException_; }
    // The failure; null for a success.
    [[nodiscard]] const std::exception_ptr& exception() const noexcept { return exception_; }
    // The value; for a failure T's default, or the exception thrown again when T has none.
    [[nodiscard]] const T& value() const {
        if (!value_) std::rethrow_exception(exception_);
        return *value_;
    }
    // The exception's message for a failure, the value's text for a success.
    [[nodiscard]] std::string toString() const {
        if (hasException_) return exceptionMessage(exception_);
        if constexpr (Textual<T>) {
            return toText(*value_);
        } else {
            return {};
        }
    }

private:
    Validation() = default;

    bool hasException_ = false;
    std::exception_ptr exception_;
    std::optional<T> value_;
};

// The platform's name for the implementation of the outcome.
template <class T>
using ValidationImpl = Validation<T>;

}  // namespace LumEngine::concurrent
