/*
 * Does decimal arithmetic on GMP integers by bringing operands to a common scale first. Sums,
 * products and comparisons pass through scaled, which lends out an operand's own integer or a
 * rescaled one in a local scratch, so inputs stay untouched. Division and the in-place methods use
 * rescaleInto directly. Digits beyond the sixth decimal are therefore lost before a sum, product
 * or comparison, but still count in a dividend.
 */
#include "game/shell/numbers/BigIntFloat.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "framework/foundation/LumException.h"
#include "game/shell/numbers/BigIntHelper.h"

namespace Brask::Quarvel {

namespace {

// Two integers that each carry a factor of 10^6 multiply to one that carries 10^12.
constexpr std::int32_t kProductAccuracy = 2 * BigIntFloat::STANDARD_ACCURACY;
// The largest power of ten an unsigned long holds (10^19 < 2^64).
constexpr std::int64_t kMaxSmallPower = 19;

// n must lie in 0 to 19; 10^20 would wrap around.
[[nodiscard]] constexpr unsigned long smallPow10(std::int64_t n) noexcept {
    unsigned long power = 1;
    for (std::int64_t i = 0; i < n; ++i) power *= 10;
    return power;
}
// Where unsigned long has 32 bits, the powers above 10^9 would not fit, so the build stops here.
static_assert(std::numeric_limits<unsigned long>::digits >= 64);

// GMP aborts the process on a zero divisor, so every divisor goes through here.
[[noreturn]] void divideByZero() { throw LumEngine::ArithmeticException("Attempted to divide by zero."); }

// in × 10^shift, or in / 10^-shift cut toward zero, into out.
void rescaleInto(mpz_class& out, const mpz_class& in, std::int64_t shift) {
    // Going from 0 to 6 decimals is a shift of 6: 5 becomes 5000000. Powers up to 10^19 fit a
    // machine word and spare a temporary big integer.
    if (shift > 0) {
        if (shift <= kMaxSmallPower) {
            mpz_mul_ui(out.get_mpz_t(), in.get_mpz_t(), smallPow10(shift));
        } else {
            out = in * BigIntFloat::Pow10(static_cast<std::int32_t>(shift));
        }
    } else if (shift < 0) {
        if (-shift <= kMaxSmallPower) {
            mpz_tdiv_q_ui(out.get_mpz_t(), in.get_mpz_t(), smallPow10(-shift));
        } else {
            const mpz_class divisor = BigIntFloat::Pow10(static_cast<std::int32_t>(-shift));
            mpz_tdiv_q(out.get_mpz_t(), in.get_mpz_t(), divisor.get_mpz_t());
        }
    } else if (&out != &in) {
        out = in;
    }
}

// Room for a rescaled operand, made only when an operand needs it: most
// operands are at the accuracy asked for already.
using Scratch = std::optional<mpz_class>;

// x's integer at `target` decimals: x's own when it is there already, else
// rescaled into scratch (the operands themselves are never changed).
[[nodiscard]] const mpz_class& scaled(const BigIntFloat& x, std::int32_t target, Scratch& scratch) {
    // The result refers to x or to scratch, so both must outlive its use.
    if (x.accuracy == target) return x.bigInteger;
    rescaleInto(scratch.emplace(), x.bigInteger, static_cast<std::int64_t>(target) - x.accuracy);
    return *scratch;
}

// An empty result at `accuracy`, to be computed in place.
[[nodiscard]] BigIntFloat resultAt(std::int32_t accuracy) {
    BigIntFloat result;
    result.accuracy = accuracy;
    return result;
}

// op of both integers at 6 decimals, held at resultAccuracy.
[[nodiscard]] BigIntFloat combinedAtStandard(const BigIntFloat& a, const BigIntFloat& b,
                                             void (*op)(mpz_ptr, mpz_srcptr, mpz_srcptr),
                                             std::int32_t resultAccuracy) {
    // Each operand has its own scratch because both may need rescaling and both must be alive when
    // op runs.
    Scratch sa;
    Scratch sb;
    BigIntFloat result = resultAt(resultAccuracy);
    op(result.bigInteger.get_mpz_t(), scaled(a, BigIntFloat::STANDARD_ACCURACY, sa).get_mpz_t(),
       scaled(b, BigIntFloat::STANDARD_ACCURACY, sb).get_mpz_t());
    return result;
}

// A value below 10^-6 equals zero here: 1 at accuracy 7 scales to 0, although IsZero is false for
// it.
[[nodiscard]] int compareAtStandard(const BigIntFloat& a, const BigIntFloat& b) {
    Scratch sa;
    Scratch sb;
    return cmp(scaled(a, BigIntFloat::STANDARD_ACCURACY, sa), scaled(b, BigIntFloat::STANDARD_ACCURACY, sb));
}

}  // namespace

BigIntFloat::BigIntFloat(double d) {
    // GMP integers cannot hold NaN or infinity, so both are turned away before the assignment.
    if (std::isnan(d)) throw LumEngine::ArithmeticException("A BigIntFloat cannot be NaN.");
    if (std::isinf(d)) throw LumEngine::ArithmeticException("A BigIntFloat cannot be infinite.");
    // Large negative doubles are taken whole too: × 10^6 would overflow.
    if (std::fabs(d) < MaxDouble) {
        bigInteger = d * 1000000.0;  // GMP truncates toward zero
        accuracy = STANDARD_ACCURACY;
    } else {
        // A double this large has no fractional part left, so accuracy 0 loses nothing.
        bigInteger = d;
    }
}

mpz_class BigIntFloat::Pow10(std::int32_t n) {
    // The cast below would turn a negative n into an enormous exponent.
    if (n < 0) throw LumEngine::ArgumentOutOfRangeException("Pow10 needs a non-negative exponent: " + std::to_string(n));
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(n));
    return power;
}

BigIntFloat BigIntFloat::Add(const BigIntFloat& a, const BigIntFloat& b) {
    // The early returns keep the other operand's accuracy: a product at 12 decimals plus zero
    // stays at 12, while plus anything else it is cut to 6.
    if (b.IsZero()) return a;
    if (a.IsZero()) return b;
    return combinedAtStandard(a, b, &mpz_add, STANDARD_ACCURACY);
}

BigIntFloat BigIntFloat::Subtract(const BigIntFloat& a, const BigIntFloat& b) {
    if (b.IsZero()) return a;
    if (a.IsZero()) return Negate(b);
    return combinedAtStandard(a, b, &mpz_sub, STANDARD_ACCURACY);
}

// Operands are cut before multiplying, so 5 at accuracy 7 gives a zero product. 1.5 × 2 is 1500000
// × 2000000 = 3000000000000, which reads as 3 at accuracy 12.
BigIntFloat BigIntFloat::Multiply(const BigIntFloat& a, const BigIntFloat& b) {
    return combinedAtStandard(a, b, &mpz_mul, kProductAccuracy);
}

BigIntFloat BigIntFloat::Multiply(const BigIntFloat& a, const mpz_class& b) { return Multiply(a, BigIntFloat(b)); }

BigIntFloat BigIntFloat::Multiply(const BigIntFloat& a, int b) { return Multiply(a, BigIntFloat(b)); }

BigIntFloat BigIntFloat::Multiply(const BigIntFloat& a, float b) { return Multiply(a, BigIntFloat(b)); }

BigIntFloat BigIntFloat::Multiply(const BigIntFloat& a, double b) { return Multiply(a, BigIntFloat(b)); }

BigIntFloat BigIntFloat::Divide(const BigIntFloat& a, const BigIntFloat& b) {
    // Tested ahead of the divisor, so 0 / 0 gives zero and does not throw.
    if (a.IsZero()) return a;
    if (b.IsZero()) divideByZero();
    Scratch sa;
    Scratch sb;
    const mpz_class& divisor = scaled(b, STANDARD_ACCURACY, sb);
    if (scaled(a, STANDARD_ACCURACY, sa) == divisor) return One();
    // A divisor below 10^-6 passes the zero test above but not this one.
    if (sgn(divisor) == 0) divideByZero();
    // The dividend at 12 decimals is built in the result itself.
    BigIntFloat quotient = resultAt(STANDARD_ACCURACY);
    // Starts from a's own integer, not the copy cut to 6 decimals, so its digits 7 to 12 still
    // count. For 1 / 3 this is 1000000000000, and over 3000000 it gives 333333, or 0.333333.
    rescaleInto(quotient.bigInteger, a.bigInteger, static_cast<std::int64_t>(kProductAccuracy) - a.accuracy);
    mpz_tdiv_q(quotient.bigInteger.get_mpz_t(), quotient.bigInteger.get_mpz_t(), divisor.get_mpz_t());
    return quotient;
}

BigIntFloat BigIntFloat::Negate(const BigIntFloat& a) { return BigIntFloat(mpz_class(-a.bigInteger), a.accuracy); }

BigIntFloat BigIntFloat::Abs(const BigIntFloat& a) { return sgn(a.bigInteger) < 0 ? Negate(a) : a; }

float BigIntFloat::DivideToFloat01(const BigIntFloat& a, const BigIntFloat& b) {
    if (a.IsZero()) return 0.0f;
    if (b.IsZero()) divideByZero();
    if (a == b) return 1.0f;
    if ((sgn(a.bigInteger) > 0) != (sgn(b.bigInteger) > 0)) return 0.0f;
    if (LargerThan(Abs(a), Abs(b))) return 1.0f;
    // The divisor cannot be zero at 6 decimals by now: such a b would have equalled a, differed in
    // sign or been the smaller in size. 3 over 4 arrives here and gives 0.75.
    return static_cast<float>(Divide(a, b));
}

bool BigIntFloat::LargerThan(const BigIntFloat& a, const BigIntFloat& b) { return compareAtStandard(a, b) > 0; }

std::int32_t BigIntFloat::CompareTo(const BigIntFloat& other) const {
    const int order = compareAtStandard(*this, other);
    // GMP promises only the sign of a comparison, so it is brought to exactly -1, 0 or 1.
    return order == 0 ? 0 : (order > 0 ? 1 : -1);
}

BigIntFloat::operator mpz_class() const {
    Scratch scratch;
    return scaled(*this, 0, scratch);
}

BigIntFloat::operator float() const {
    static const BigIntFloat largest(3.4028234663852886e38);
    static const BigIntFloat lowest(-3.4028234663852886e38);
    // The range is checked first, because converting a larger double to float below would be
    // undefined.
    if (*this >= largest) return std::numeric_limits<float>::max();
    if (*this <= lowest) return std::numeric_limits<float>::lowest();
    Scratch scratch;
    const mpz_class& micros = scaled(*this, STANDARD_ACCURACY, scratch);
    mpz_class quotient;
    mpz_class remainder;
    // Both parts carry the dividend's sign, so they can simply be added: -2500000 splits into -2
    // and -500000, giving -2.5. The remainder stays below 10^6 in size, which a float holds
    // exactly.
    mpz_tdiv_qr_ui(quotient.get_mpz_t(), remainder.get_mpz_t(), micros.get_mpz_t(), smallPow10(STANDARD_ACCURACY));
    const auto fraction = static_cast<float>(remainder.get_si());  // the sign of the dividend
    return static_cast<float>(quotient.get_d()) + fraction / 1000000.0f;
}

void BigIntFloat::AdjustPrecision(std::int32_t target) {
    if (accuracy == target) return;
    // The integer is rescaled in place, and accuracy must change only afterwards because the shift
    // is taken from its old value. Lowering is final: 1234567 at 6 decimals becomes 123 at 2, and
    // going back to 6 gives 1230000.
    rescaleInto(bigInteger, bigInteger, static_cast<std::int64_t>(target) - accuracy);
    accuracy = target;
}

BigIntFloat BigIntFloat::Normalize() {
    AdjustPrecision(STANDARD_ACCURACY);
    return *this;
}

BigIntFloat BigIntFloat::Flatten() {
    AdjustPrecision(0);
    return *this;
}

std::string BigIntFloat::toString() const {
    // Split by 10^accuracy (a negative accuracy holds a whole number).
    mpz_class quotient;
    mpz_class remainder;
    std::int32_t decimals = accuracy;
    if (accuracy > 0) {
        const mpz_class unit = Pow10(accuracy);
        mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), bigInteger.get_mpz_t(), unit.get_mpz_t());
    } else {
        // The remainder stays 0 on this path, so the text always comes from toDisplayString.
        rescaleInto(quotient, bigInteger, -static_cast<std::int64_t>(accuracy));
        decimals = 0;
    }
    // Whole numbers show no decimals, so 5 gives "5", and from 100 on the fraction is dropped.
    if (sgn(remainder) == 0 || mpz_cmpabs_ui(quotient.get_mpz_t(), 100) >= 0) return BigIntHelper::toDisplayString(quotient);

    // Three significant digits in all, cut: two decimals below 10, one below 100.
    const std::string whole = mpz_class(abs(quotient)).get_str();
    std::string fraction = mpz_class(abs(remainder)).get_str();
    // The remainder's text has lost its leading zeros. For 0.05 at accuracy 6 it is "50000",
    // padded to "050000" and then cut to "05".
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    // The whole part has one or two digits here, leaving two or one for the fraction. A short
    // fraction is filled up: 2.5 at accuracy 1 gives "2.50".
    fraction.resize(3 - whole.size(), '0');
    std::string text;
    text.reserve(5);
    // The sign comes from the full integer, since the quotient of -0.5 is 0 and has none.
    if (sgn(bigInteger) < 0) text += '-';
    text += whole;
    text += '.';
    text += fraction;
    return text;
}

}  // namespace Brask::Quarvel
