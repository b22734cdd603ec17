#pragma once

#include <bit>
#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/foundation/ToText.h"

namespace LumEngine::datastructure {

// A stable 32-bit hash of text (FNV-1a over the UTF-8 bytes). Hashes are never
// stored, so only stability within one run matters.
[[nodiscard]] std::int32_t textHash(std::string_view text) noexcept;

namespace detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
concept HasHashCode = requires(const T& t) {
    { t.hashCode() } -> std::convertible_to<std::int32_t>;
};

template <class T>
concept HasCompareTo = requires(const T& t) {
    { t.compareTo(t) } -> std::convertible_to<int>;
};

[[nodiscard]] constexpr std::int32_t foldTo32(std::uint64_t v) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v) ^ static_cast<std::uint32_t>(v >> 32));
}

}  // namespace detail

// The 32-bit hash of one tuple component: integers of up to 32 bits hash to
// themselves, wider ones fold their halves, text hashes its characters, a type
// with `hashCode()` uses it, an absent reference or empty optional hashes to 0,
// a shared reference by identity (its equality is identity too).
template <class T>
[[nodiscard]] std::int32_t componentHash(const T& value) {
    if constexpr (detail::HasHashCode<T>) {
        return static_cast<std::int32_t>(value.hashCode());
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? 1 : 0;
    } else if constexpr (std::is_enum_v<T>) {
        return componentHash(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (sizeof(T) <= 4) {
            return static_cast<std::int32_t>(value);
        } else {
            return detail::foldTo32(static_cast<std::uint64_t>(value));
        }
    } else if constexpr (std::is_same_v<T, float>) {
        if (value == 0.0f) return 0;  // 0 and -0 are equal
        if (std::isnan(value)) return 0x7FC00000;
        return std::bit_cast<std::int32_t>(value);
    } else if constexpr (std::is_same_v<T, double>) {
        if (value == 0.0) return 0;
        if (std::isnan(value)) return detail::foldTo32(0x7FF8000000000000ULL);
        return detail::foldTo32(std::bit_cast<std::uint64_t>(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        if constexpr (std::is_pointer_v<T>) {
            if (value == nullptr) return 0;
        }
        return textHash(std::string_view(value));
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        return value ? detail::foldTo32(std::hash<const void*>{}(value.get())) : 0;
    } else if constexpr (detail::IsOptional<T>::value) {
        return value ? componentHash(*value) : 0;
    } else {
        return detail::foldTo32(static_cast<std::uint64_t>(std::hash<T>{}(value)));
    }
}

// The three-way comparison of two components as negative, zero or positive.
// A type with `compareTo` uses it; floating NaN orders before every number and
// equals NaN, as the platform orders it.
template <class T>
[[nodiscard]] int componentCompare(const T& x, const T& y) {
    if constexpr (detail::HasCompareTo<T>) {
        const int r = x.compareTo(y);
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(x)) return std::isnan(y) ? 0 : -1;
        if (std::isnan(y)) return 1;
        return x < y ? -1 : (y < x ? 1 : 0);
    } else {
        const auto r = x <=> y;
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
}

// The text of one component; an absent reference prints as nothing.
template <class T>
[[nodiscard]] std::string componentText(const T& value) {
    if constexpr (detail::IsSharedPtr<T>::value || detail::IsOptional<T>::value) {
        return value ? componentText(*value) : std::string();
    } else if constexpr (std::is_pointer_v<T>) {
        return value ? toText(value) : std::string();
    } else {
        return toText(value);
    }
}

}  // namespace LumEngine::datastructure
