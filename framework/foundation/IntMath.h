#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace LumEngine::IntMath {

// Two's-complement wrapping arithmetic, as the platform's unchecked integers
// behave; done in the unsigned type so it is never undefined.
template <std::signed_integral T>
[[nodiscard]] constexpr T wrapAdd(T a, T b) noexcept {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(static_cast<U>(a) + static_cast<U>(b)));
}

template <std::signed_integral T>
[[nodiscard]] constexpr T wrapSub(T a, T b) noexcept {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(static_cast<U>(a) - static_cast<U>(b)));
}

template <std::signed_integral T>
[[nodiscard]] constexpr T wrapMul(T a, T b) noexcept {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(static_cast<U>(a) * static_cast<U>(b)));
}

template <std::signed_integral T>
[[nodiscard]] constexpr T wrapNeg(T a) noexcept {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(U{0} - static_cast<U>(a)));
}

// Integer division that never traps: x / 0 gives 0, least / -1 gives least.
template <std::signed_integral T>
[[nodiscard]] constexpr T safeDiv(T a, T b) noexcept {
    if (b == 0) return 0;
    if (b == -1) return wrapNeg(a);
    return a / b;
}

// Shifts use the low bits of the count, as the platform's shifts do.
template <std::signed_integral T>
[[nodiscard]] constexpr T shiftLeft(T a, int count) noexcept {
    using U = std::make_unsigned_t<T>;
    constexpr int mask = std::numeric_limits<U>::digits - 1;
    return static_cast<T>(static_cast<U>(static_cast<U>(a) << (count & mask)));
}

template <std::signed_integral T>
[[nodiscard]] constexpr T shiftRight(T a, int count) noexcept {
    constexpr int mask = std::numeric_limits<std::make_unsigned_t<T>>::digits - 1;
    return static_cast<T>(a >> (count & mask));  // arithmetic shift (C++20 defines it)
}

// Floating to integer conversion truncating toward zero; NaN gives 0 and
// values beyond the range saturate, so no conversion is ever undefined.
template <std::integral T, std::floating_point F>
[[nodiscard]] constexpr T truncateTo(F value) noexcept {
    if (value != value) return 0;  // NaN
    if (value <= static_cast<F>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (value >= static_cast<F>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

// Rounds half to even, as the platform's default rounding does.
template <std::floating_point F>
[[nodiscard]] F roundHalfEven(F value) noexcept {
    return std::nearbyint(value);  // the default rounding mode is to nearest, ties to even
}

// Rounds half away from zero (fixed-decimal text forms).
template <std::floating_point F>
[[nodiscard]] F roundHalfAway(F value) noexcept {
    return std::round(value);
}

}  // namespace LumEngine::IntMath
