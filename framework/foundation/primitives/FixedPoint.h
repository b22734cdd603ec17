#pragma once

#include <array>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "framework/foundation/IntMath.h"

namespace LumEngine::primitives {

// The integer types that widen to a 32-bit integer without loss, and so may
// stand beside a FixedPoint in arithmetic and comparisons. 64-bit integers,
// unsigned 32-bit integers, bool and floating types are left out on purpose:
// they would be narrowed without a word.
template <class N>
concept FixedPointIntOperand = std::integral<N> && !std::same_as<N, bool> &&
                               (std::is_signed_v<N> ? sizeof(N) <= 4 : sizeof(N) < 4);

// A signed number in units of 1/4096, held in a 64-bit integer (the raw
// value). All raw arithmetic wraps; division by zero yields zero. Immutable,
// trivially copyable and usable from any thread.
class FixedPoint {
public:
    static constexpr std::int32_t SHIFT_AMOUNT = 12;
    static constexpr std::int64_t EncodedOne = std::int64_t{1} << SHIFT_AMOUNT;
    static constexpr std::int32_t EncodedOneInt = 1 << SHIFT_AMOUNT;

    static const FixedPoint One;
    static const FixedPoint Zero;
    static const FixedPoint PI;          // raw 12868
    static const FixedPoint TwoPIF;      // PI × 2
    static const FixedPoint PIOver180F;  // PI ÷ 180: one degree in radians

    // Zero.
    constexpr FixedPoint() noexcept = default;

    // The number whose raw value is `encodedValue`. Only the exact 64-bit type
    // is taken: an int or double here would read as a raw value, not a number
    // (use CreateFromLong / CreateFromDouble for numbers).
    constexpr explicit FixedPoint(std::int64_t encodedValue) noexcept : _encodedValue(encodedValue) {}
    template <class T>
        requires((std::integral<T> || std::floating_point<T>) && !std::same_as<T, std::int64_t>)
    explicit FixedPoint(T) = delete;

    // The raw value.
    [[nodiscard]] constexpr std::int64_t encodedValue() const noexcept { return _encodedValue; }

    // The number with raw value v.
    [[nodiscard]] static constexpr FixedPoint CreateFromEncodedLong(std::int64_t v) noexcept {
        return FixedPoint(v);
    }
    // The whole number v (raw v << 12, wrapping beyond 2^51).
    [[nodiscard]] static constexpr FixedPoint CreateFromLong(std::int64_t v) noexcept {
        return FixedPoint(IntMath::shiftLeft(v, SHIFT_AMOUNT));
    }
    // The nearest number to v (halves to the even raw value); saturates beyond
    // the 64-bit range, and NaN gives zero.
    [[nodiscard]] static FixedPoint CreateFromDouble(double v) noexcept;

    // The number rounded down, wrapped to 32 bits.
    [[nodiscard]] constexpr std::int32_t ToInt() const noexcept {
        return static_cast<std::int32_t>(IntMath::shiftRight(_encodedValue, SHIFT_AMOUNT));
    }
    constexpr explicit operator std::int32_t() const noexcept { return ToInt(); }
    // The number as a double (exact but for rounding of very large raw values).
    [[nodiscard]] constexpr double ToDouble() const noexcept {
        return static_cast<double>(_encodedValue) * (1.0 / static_cast<double>(EncodedOne));
    }
    // ToDouble rounded to single precision.
    [[nodiscard]] constexpr float toFloat() const noexcept { return static_cast<float>(ToDouble()); }
    // The single-precision value in general notation, at most 7 digits ("1.5").
    [[nodiscard]] std::string toString() const;

    // The negated number; the least raw value stays itself.
    [[nodiscard]] constexpr FixedPoint Inverse() const noexcept { return FixedPoint(IntMath::wrapNeg(_encodedValue)); }

    [[nodiscard]] constexpr bool equals(const FixedPoint& other) const noexcept { return *this == other; }
    // Low 32 bits of the raw value exclusive-or its high 32 bits.
    [[nodiscard]] constexpr std::int32_t hashCode() const noexcept {
        return static_cast<std::int32_t>(_encodedValue) ^ static_cast<std::int32_t>(_encodedValue >> 32);
    }

    friend constexpr bool operator==(FixedPoint, FixedPoint) noexcept = default;
    friend constexpr std::strong_ordering operator<=>(FixedPoint, FixedPoint) noexcept = default;

    friend constexpr FixedPoint operator+(FixedPoint a, FixedPoint b) noexcept {
        return FixedPoint(IntMath::wrapAdd(a._encodedValue, b._encodedValue));
    }
    friend constexpr FixedPoint operator-(FixedPoint a, FixedPoint b) noexcept {
        return FixedPoint(IntMath::wrapSub(a._encodedValue, b._encodedValue));
    }
    // (a × b) >> 12 on raw values: rounds toward minus infinity.
    friend constexpr FixedPoint operator*(FixedPoint a, FixedPoint b) noexcept {
        return FixedPoint(
            IntMath::shiftRight(IntMath::wrapMul(a._encodedValue, b._encodedValue), SHIFT_AMOUNT));
    }
    // (a << 12) / b on raw values, truncating toward zero; a ÷ 0 is 0.
    friend constexpr FixedPoint operator/(FixedPoint a, FixedPoint b) noexcept {
        return FixedPoint(IntMath::safeDiv(IntMath::shiftLeft(a._encodedValue, SHIFT_AMOUNT), b._encodedValue));
    }
    // The remainder with the sign of a; a mod 0 is a.
    friend constexpr FixedPoint operator%(FixedPoint a, FixedPoint b) noexcept {
        const std::int64_t quotient = IntMath::safeDiv(a._encodedValue, b._encodedValue);
        return FixedPoint(IntMath::wrapSub(a._encodedValue, IntMath::wrapMul(quotient, b._encodedValue)));
    }
    // Raw shifts by the low six bits of n; >> keeps the sign.
    friend constexpr FixedPoint operator<<(FixedPoint a, std::int32_t n) noexcept {
        return FixedPoint(IntMath::shiftLeft(a._encodedValue, n));
    }
    friend constexpr FixedPoint operator>>(FixedPoint a, std::int32_t n) noexcept {
        return FixedPoint(IntMath::shiftRight(a._encodedValue, n));
    }

    // An integer on either side stands for the whole number it is.
    template <FixedPointIntOperand N>
    friend constexpr FixedPoint operator+(FixedPoint a, N n) noexcept { return a + fromInt(n); }
    template <FixedPointIntOperand N>
    friend constexpr FixedPoint operator+(N n, FixedPoint a) noexcept { return fromInt(n) + a; }
    template <FixedPointIntOperand N>
    friend constexpr FixedPoint operator-(FixedPoint a, N n) noexcept { return a - fromInt(n); }
    template <FixedPointIntOperand N>
    friend constexpr FixedPoint operator-(N n, FixedPoint a) noexcept { return fromInt(n) - a; }
    template <FixedPointIntOperand N>
    friend constexpr FixedPoint operator*(FixedPoint a, N n) noexcept { return a * fromInt(n); }
    template <FixedPointIntOperand N>
    friend constexpr FixedPoint operator*(N n, FixedPoint a) noexcept { return fromInt(n) * a; }
    template <FixedPointIntOperand N>
    friend constexpr FixedPoint operator/(FixedPoint a, N n) noexcept { return a / fromInt(n); }
    template <FixedPointIntOperand N>
    friend constexpr FixedPoint operator/(N n, FixedPoint a) noexcept { return fromInt(n) / a; }
    template <FixedPointIntOperand N>
    friend constexpr FixedPoint operator%(FixedPoint a, N n) noexcept { return a % fromInt(n); }
    template <FixedPointIntOperand N>
    friend constexpr FixedPoint operator%(N n, FixedPoint a) noexcept { return fromInt(n) % a; }
    template <FixedPointIntOperand N>
    friend constexpr bool operator==(FixedPoint a, N n) noexcept { return a == fromInt(n); }
    template <FixedPointIntOperand N>
    friend constexpr std::strong_ordering operator<=>(FixedPoint a, N n) noexcept { return a <=> fromInt(n); }

    // F1 × F2.
    [[nodiscard]] static constexpr FixedPoint mul(FixedPoint F1, FixedPoint F2) noexcept { return F1 * F2; }
    // −F when F < 0, else F.
    [[nodiscard]] static constexpr FixedPoint Abs(FixedPoint F) noexcept { return F._encodedValue < 0 ? F.Inverse() : F; }

    // The square root by NumberOfIterations Newton steps from (1 + f) / 2.
    // Throws ArithmeticException "Input Error" for negative f and "Overflow"
    // when the estimate wraps negative.
    [[nodiscard]] static FixedPoint Sqrt(FixedPoint f, std::int32_t NumberOfIterations);
    // The square root with 8, 12 or 16 steps by size (above 100, above 1000).
    [[nodiscard]] static FixedPoint Sqrt(FixedPoint f);

    // Sine of radians, from a table of whole degrees interpolated by tenths.
    [[nodiscard]] static FixedPoint Sin(FixedPoint i) noexcept;
    // Sin of i + 6435 raw.
    [[nodiscard]] static FixedPoint Cos(FixedPoint i) noexcept;
    // Sin ÷ Cos; 0 where the cosine is exactly 0.
    [[nodiscard]] static FixedPoint Tan(FixedPoint i) noexcept;
    // Arc sine by polynomial, within ±6434 raw. Throws ArithmeticException
    // "Bad Asin Input:<|F|>" when |F| exceeds one.
    [[nodiscard]] static FixedPoint Asin(FixedPoint F);
    // Asin(F ÷ Sqrt(1 + F²)).
    [[nodiscard]] static FixedPoint Atan(FixedPoint F);
    // The angle of the point (F2, F1), from −PI to PI; 0 at the origin.
    [[nodiscard]] static FixedPoint Atan2(FixedPoint F1, FixedPoint F2);

private:
    template <FixedPointIntOperand N>
    static constexpr FixedPoint fromInt(N n) noexcept {
        return FixedPoint(static_cast<std::int64_t>(n) << SHIFT_AMOUNT);  // never overflows
    }

    static std::int64_t sin_lookup(std::int64_t i, std::int64_t j) noexcept;

    static const std::array<std::int32_t, 91> SIN_TABLE;

    std::int64_t _encodedValue = 0;
};

inline constexpr FixedPoint FixedPoint::One{EncodedOne};
inline constexpr FixedPoint FixedPoint::Zero{};
inline constexpr FixedPoint FixedPoint::PI{std::int64_t{12868}};
inline constexpr FixedPoint FixedPoint::TwoPIF = FixedPoint::PI * 2;
inline constexpr FixedPoint FixedPoint::PIOver180F = FixedPoint::PI / 180;

}  // namespace LumEngine::primitives

template <>
struct std::hash<LumEngine::primitives::FixedPoint> {
    std::size_t operator()(const LumEngine::primitives::FixedPoint& value) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(value.hashCode()));
    }
};
