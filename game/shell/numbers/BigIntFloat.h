#pragma once

#include <gmpxx.h>

#include <compare>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// The fixed-point number of the idle economy: `bigInteger` / 10^`accuracy`.
// Sums, differences and quotients come out at 6 decimals, products at 12
// (not brought back); comparisons look at the first 6 decimals only. Digits
// are cut toward zero, never rounded. A value: every operation works on
// copies, except the in-place `AdjustPrecision`, `Normalize` and `Flatten`.
struct BigIntFloat {
    // Decimals of sums, differences, quotients and comparisons.
    static constexpr std::int32_t STANDARD_ACCURACY = 6;
    // The largest double over 10^6: doubles from it on (either sign) are
    // taken whole, without the factor 10^6.
    static constexpr double MaxDouble = 1.797693134862316e302;

    // The scaled integer.
    mpz_class bigInteger;
    // The number of decimal places it holds.
    std::int32_t accuracy = 0;

    // Zero at accuracy 0.
    BigIntFloat() = default;
    // The pair as given.
    BigIntFloat(mpz_class bigInteger_, std::int32_t inputAccuracy) noexcept
        : bigInteger(std::move(bigInteger_)), accuracy(inputAccuracy) {}
    // An integer at accuracy 0.
    BigIntFloat(int i) : bigInteger(i) {}                                     // NOLINT: converts implicitly
    BigIntFloat(const mpz_class& integer) : bigInteger(integer) {}           // NOLINT: converts implicitly
    BigIntFloat(mpz_class&& integer) noexcept : bigInteger(std::move(integer)) {}  // NOLINT: converts implicitly
    // d × 10^6 cut toward zero at accuracy 6; beyond ±MaxDouble, d cut toward
    // zero at accuracy 0. The cut acts on the double's exact binary value.
    // Throws ArithmeticException for NaN and infinities.
    BigIntFloat(double d);  // NOLINT: converts implicitly
    // The float widened to double (so 0.7f gives 0.699999).
    BigIntFloat(float f) : BigIntFloat(static_cast<double>(f)) {}  // NOLINT: converts implicitly

    [[nodiscard]] static BigIntFloat Zero() { return BigIntFloat(); }
    [[nodiscard]] static BigIntFloat One() { return BigIntFloat(1); }
    // 10^n. Throws ArgumentOutOfRangeException for a negative n.
    [[nodiscard]] static mpz_class Pow10(std::int32_t n);

    // A zero operand gives the other unchanged (b tested first); otherwise the
    // sum or difference at accuracy 6. 0 - b is -b at b's accuracy.
    [[nodiscard]] static BigIntFloat Add(const BigIntFloat& a, const BigIntFloat& b);
    [[nodiscard]] static BigIntFloat Subtract(const BigIntFloat& a, const BigIntFloat& b);
    // Both operands at accuracy 6, the product at 12.
    [[nodiscard]] static BigIntFloat Multiply(const BigIntFloat& a, const BigIntFloat& b);
    [[nodiscard]] static BigIntFloat Multiply(const BigIntFloat& a, const mpz_class& b);
    [[nodiscard]] static BigIntFloat Multiply(const BigIntFloat& a, int b);
    // b through the double constructor (accuracy 6, cut).
    [[nodiscard]] static BigIntFloat Multiply(const BigIntFloat& a, float b);
    // As a BigIntFloat, never narrowed to float on the way.
    [[nodiscard]] static BigIntFloat Multiply(const BigIntFloat& a, double b);
    // 0 / anything is a unchanged; a = b (6 decimals) is `One`; otherwise a at
    // 12 over b at 6, cut toward zero, at accuracy 6. Throws
    // ArithmeticException when b is zero, also when it only becomes zero at 6
    // decimals.
    [[nodiscard]] static BigIntFloat Divide(const BigIntFloat& a, const BigIntFloat& b);
    [[nodiscard]] static BigIntFloat Negate(const BigIntFloat& a);
    [[nodiscard]] static BigIntFloat Abs(const BigIntFloat& a);
    // a / b held to 0 to 1 for a bar: 0 for a zero a or opposite signs, 1 for
    // a = b or |a| > |b|. Throws ArithmeticException for a zero b (unless a
    // is zero).
    [[nodiscard]] static float DivideToFloat01(const BigIntFloat& a, const BigIntFloat& b);

    // Whether a > b at 6 decimals.
    [[nodiscard]] static bool LargerThan(const BigIntFloat& a, const BigIntFloat& b);
    // 0 when equal at 6 decimals, 1 when larger, else -1.
    [[nodiscard]] std::int32_t CompareTo(const BigIntFloat& other) const;
    // Whether `bigInteger` is 0, at any accuracy.
    [[nodiscard]] bool IsZero() const noexcept { return sgn(bigInteger) == 0; }

    // The value at accuracy 0, decimals cut toward zero.
    [[nodiscard]] explicit operator mpz_class() const;
    // The nearest float, computed in single precision from the integer and
    // the 6 decimals; held at ±3.4028235e38 beyond the float range.
    [[nodiscard]] explicit operator float() const;

    // Rescales this value to `target` decimals: more decimals multiply, fewer
    // divide cutting toward zero.
    void AdjustPrecision(std::int32_t target);
    // Rescales this value to 6 decimals and returns a copy.
    BigIntFloat Normalize();
    // Rescales this value to 0 decimals and returns a copy.
    BigIntFloat Flatten();

    // The money text: two decimals below 10, one below 100, cut; larger values
    // as `BigIntHelper::toDisplayString` of the integer part. Main thread only.
    [[nodiscard]] std::string toString() const;

    [[nodiscard]] friend BigIntFloat operator+(const BigIntFloat& a, const BigIntFloat& b) { return Add(a, b); }
    [[nodiscard]] friend BigIntFloat operator-(const BigIntFloat& a, const BigIntFloat& b) { return Subtract(a, b); }
    [[nodiscard]] friend BigIntFloat operator*(const BigIntFloat& a, const BigIntFloat& b) { return Multiply(a, b); }
    [[nodiscard]] friend BigIntFloat operator/(const BigIntFloat& a, const BigIntFloat& b) { return Divide(a, b); }
    [[nodiscard]] BigIntFloat operator-() const { return Negate(*this); }
    BigIntFloat& operator+=(const BigIntFloat& b) { return *this = Add(*this, b); }
    BigIntFloat& operator-=(const BigIntFloat& b) { return *this = Subtract(*this, b); }
    BigIntFloat& operator*=(const BigIntFloat& b) { return *this = Multiply(*this, b); }
    BigIntFloat& operator/=(const BigIntFloat& b) { return *this = Divide(*this, b); }
    BigIntFloat& operator++() { return *this = Add(*this, One()); }
    BigIntFloat& operator--() { return *this = Subtract(*this, One()); }
    BigIntFloat operator++(int) {
        BigIntFloat before = *this;
        ++*this;
        return before;
    }
    BigIntFloat operator--(int) {
        BigIntFloat before = *this;
        --*this;
        return before;
    }

    // Equal and ordered by the first 6 decimals.
    [[nodiscard]] friend bool operator==(const BigIntFloat& a, const BigIntFloat& b) { return a.CompareTo(b) == 0; }
    [[nodiscard]] friend std::strong_ordering operator<=>(const BigIntFloat& a, const BigIntFloat& b) {
        return a.CompareTo(b) <=> 0;
    }
};

// Saved as its two members, the accuracy as stored.
LUM_VALUE_RECORD(BigIntFloat, "BigIntFloat", "game", bigInteger, accuracy)

}  // namespace Brask::Quarvel
