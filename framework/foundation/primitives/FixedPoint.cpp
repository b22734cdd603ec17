/*
 * Works out roots, sines and inverse sines and tangents on raw integers. Cos and Tan go through
 * Sin, which folds its angle into one turn and reads SIN_TABLE through sin_lookup. Atan2 goes
 * through Atan to Asin, which needs Sqrt, so exceptions from Asin and Sqrt also leave Atan and
 * Atan2. No state is changed, so calls may come in any order.
 */
#include "framework/foundation/primitives/FixedPoint.h"

#include "framework/foundation/LumException.h"
#include "framework/foundation/ToText.h"

namespace LumEngine::primitives {

// Raw sine of each whole degree 0..90. Not exactly ⌊sin(d°) × 4096⌋ in every
// entry; these values are the definition.
const std::array<std::int32_t, 91> FixedPoint::SIN_TABLE = {
    0,    71,   142,  214,  285,  357,  428,  499,  570,  641,   //
    711,  781,  851,  921,  990,  1060, 1128, 1197, 1265, 1333,  //
    1400, 1468, 1534, 1600, 1665, 1730, 1795, 1859, 1922, 1985,  //
    2048, 2109, 2170, 2230, 2290, 2349, 2407, 2464, 2521, 2577,  //
    2632, 2686, 2740, 2793, 2845, 2896, 2946, 2995, 3043, 3091,  //
    3137, 3183, 3227, 3271, 3313, 3355, 3395, 3434, 3473, 3510,  //
    3547, 3582, 3616, 3649, 3681, 3712, 3741, 3770, 3797, 3823,  //
    3849, 3872, 3895, 3917, 3937, 3956, 3974, 3991, 4006, 4020,  //
    4033, 4045, 4056, 4065, 4073, 4080, 4086, 4090, 4093, 4095,  //
    4096,
};

namespace {

constexpr std::int64_t kTwoPiRaw = 25736;
constexpr std::int64_t kHalfPiRaw = 6434;
// One unit more than half of PI, so Cos(0) lands past the quarter point.
constexpr std::int64_t kCosShiftRaw = 6435;
// Raw units per ten degrees, as the table look-up counts them.
constexpr std::int64_t kRawPerTenDegrees = 714;

constexpr bool isQuarterTurn(std::int64_t x) noexcept {
    return x == 0 || x == kHalfPiRaw || x == 2 * kHalfPiRaw || x == 3 * kHalfPiRaw || x == kTwoPiRaw;
}

}  // namespace

FixedPoint FixedPoint::CreateFromDouble(double v) noexcept {
    return FixedPoint(IntMath::truncateTo<std::int64_t>(IntMath::roundHalfEven(v * static_cast<double>(EncodedOne))));
}

std::string FixedPoint::toString() const { return toText(toFloat()); }

FixedPoint FixedPoint::Sqrt(FixedPoint f, std::int32_t NumberOfIterations) {
    const std::int64_t raw = f._encodedValue;
    if (raw < 0) throw ArithmeticException("Input Error");
    // Newton steps would only halve the start estimate here: eight of them take raw 2048 down to
    // 8, not 0.
    if (raw == 0) return Zero;
    std::int64_t k = IntMath::shiftRight(IntMath::wrapAdd(EncodedOne, raw), 1);
    // The extra shift makes the root come out in raw units: for 4.0, raw 16384, the estimates run
    // 10240, 8396, 8194, 8192.
    const std::int64_t scaled = IntMath::shiftLeft(raw, SHIFT_AMOUNT);
    for (std::int32_t step = 0; step < NumberOfIterations; ++step) {
        k = IntMath::shiftRight(IntMath::wrapAdd(IntMath::safeDiv(scaled, k), k), 1);
    }
    if (k < 0) throw ArithmeticException("Overflow");
    return FixedPoint(k);
}

FixedPoint FixedPoint::Sqrt(FixedPoint f) {
    std::int32_t steps = 8;
    // The bounds are one raw unit above 1000 × 4096 and 100 × 4096, so exactly 100 still takes 8
    // steps.
    if (f._encodedValue >= 4096001) {
        steps = 16;
    } else if (f._encodedValue >= 409601) {
        steps = 12;
    }
    return Sqrt(f, steps);
}

std::int64_t FixedPoint::sin_lookup(std::int64_t i, std::int64_t j) noexcept {
    const auto index = static_cast<std::size_t>(i);
    // Needs i in 0..90; the limit of 89 keeps index + 1 inside the table. For i = 14 and j = 7,
    // entries 990 and 1060 give 990 + 49 = 1039.
    if (j >= 1 && j <= 9 && i <= 89) {
        const std::int64_t t = SIN_TABLE[index];
        const std::int64_t u = SIN_TABLE[index + 1];
        return t + ((((u - t) << SHIFT_AMOUNT) / 10 * j) >> SHIFT_AMOUNT);
    }
    return SIN_TABLE[index];
}

FixedPoint FixedPoint::Sin(FixedPoint i) noexcept {
    std::int64_t x = i._encodedValue;
    if (x < 0) {
        x %= kTwoPiRaw;  // in (−25736, 0]
        if (x < 0) x += kTwoPiRaw;
    } else if (x > kTwoPiRaw) {
        x %= kTwoPiRaw;
    }
    // Whole degrees. x is now in 0..25736, so d is at most 257360 / 714 = 360 and the folded
    // indexes below stay within 0..90.
    const std::int64_t d = 10 * x / kRawPerTenDegrees;
    // At x = 12868 the division yields 180 degrees and 2 tenths; forcing j to 0 makes the sine
    // there 0 instead of 14.
    const std::int64_t j = isQuarterTurn(x) ? 0 : 100 * x / kRawPerTenDegrees - 10 * d;
    // The tenths stay unmirrored when the degrees fold back.
    if (d <= 90) return FixedPoint(sin_lookup(d, j));
    if (d <= 180) return FixedPoint(sin_lookup(180 - d, j));
    if (d <= 270) return FixedPoint(-sin_lookup(d - 180, j));
    return FixedPoint(-sin_lookup(360 - d, j));
}

FixedPoint FixedPoint::Cos(FixedPoint i) noexcept {
    return Sin(FixedPoint(IntMath::wrapAdd(i._encodedValue, kCosShiftRaw)));
}

FixedPoint FixedPoint::Tan(FixedPoint i) noexcept { return Sin(i) / Cos(i); }

FixedPoint FixedPoint::Asin(FixedPoint F) {
    const bool negative = F._encodedValue < 0;
    F = Abs(F);
    if (F._encodedValue > EncodedOne) throw ArithmeticException("Bad Asin Input:" + toText(F.ToDouble()));
    // A quartic in F by Horner's rule, its coefficients given as raw values. At F = 1 the root
    // below is 0, so the result is exactly 6434.
    FixedPoint p = mul(FixedPoint(std::int64_t{35}), F);
    p = mul(p - FixedPoint(std::int64_t{146}), F);
    p = mul(p + FixedPoint(std::int64_t{346}), F);
    p = mul(p - FixedPoint(std::int64_t{877}), F);
    p = p + FixedPoint(std::int64_t{6433});
    const FixedPoint r = FixedPoint(kHalfPiRaw) - mul(Sqrt(One - F), p);
    return negative ? r.Inverse() : r;
}

FixedPoint FixedPoint::Atan(FixedPoint F) { return Asin(F / Sqrt(One + mul(F, F))); }

FixedPoint FixedPoint::Atan2(FixedPoint F1, FixedPoint F2) {
    // Without this test the origin would reach the last return and give raw −6434.
    if (F1._encodedValue == 0 && F2._encodedValue == 0) return Zero;
    if (F2._encodedValue > 0) return Atan(F1 / F2);
    if (F2._encodedValue < 0) {
        // Left half-plane: the angle is taken without sign, then measured back from PI, and the
        // sign of F1 picks the upper or lower side.
        const FixedPoint angle = Atan(Abs(F1 / F2));
        return F1._encodedValue >= 0 ? PI - angle : angle - PI;
    }
    return FixedPoint(F1._encodedValue > 0 ? kHalfPiRaw : -kHalfPiRaw);
}

}  // namespace LumEngine::primitives
