#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/foundation/EnumReflection.h"

namespace LumEngine {

// Text forms of the platform's general format, invariant culture.
[[nodiscard]] std::string toText(bool value);
[[nodiscard]] std::string toText(float value);   // at most 7 significant digits
[[nodiscard]] std::string toText(double value);  // at most 15 significant digits
[[nodiscard]] std::string toText(std::string_view value);
[[nodiscard]] std::string toText(const char* value);
[[nodiscard]] std::string toText(const std::string& value);
[[nodiscard]] std::string toText(char value);
[[nodiscard]] std::string toText(const std::exception_ptr& value);  // its message
[[nodiscard]] std::string toText(std::nullptr_t);

template <class T>
    requires(std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>)
[[nodiscard]] std::string toText(T value) {
    return std::to_string(value);
}

template <class E>
    requires std::is_enum_v<E>
[[nodiscard]] std::string toText(E value) {
    if constexpr (ReflectedEnum<E>) {
        return enumName(value);
    } else {
        return std::to_string(static_cast<std::underlying_type_t<E>>(value));
    }
}

template <class T>
concept HasToString = requires(const T& t) {
    { t.toString() } -> std::convertible_to<std::string>;
};

template <HasToString T>
[[nodiscard]] std::string toText(const T& value) {
    return value.toString();
}

// An absent object prints "null".
template <class T>
    requires requires(const T& t) { toText(t); }
[[nodiscard]] std::string toText(const std::shared_ptr<T>& value) {
    return value ? toText(*value) : std::string("null");
}

// The text of a fixed number of decimals ("F1"), rounding half away from zero.
[[nodiscard]] std::string toFixed(double value, int decimals);

// Whether a value of T has a text form.
template <class T>
concept Textual = requires(const T& t) { toText(t); };

}  // namespace LumEngine
