#include "framework/foundation/primitives/FixedPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <unordered_set>

#include "framework/foundation/LumException.h"
#include "framework/foundation/ToText.h"

namespace {

using LumEngine::ArithmeticException;
using LumEngine::primitives::FixedPoint;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

FixedPoint raw(std::int64_t v) { return FixedPoint::CreateFromEncodedLong(v); }
FixedPoint num(std::int64_t v) { return FixedPoint::CreateFromLong(v); }

struct RawCase {
    const char* name;
    FixedPoint (*compute)();
    std::int64_t expected;
};

void expectRaw(const RawCase& c) {
    EXPECT_EQ(c.compute().encodedValue(), c.expected) << c.name;
}

template <class Fn>
std::string arithmeticMessage(Fn&& fn) {
    try {
        (void)fn();
    } catch (const ArithmeticException& e) {
        return e.message();
    }
    return "<no failure>";
}

TEST(FixedPointTest, CreationRoundsHalfToEvenAndSaturates) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        std::int64_t expected;
    } cases[] = {
        {1.5, 6144},
        {0.5 / 4096, 0},
        {1.5 / 4096, 2},
        {-1.5 / 4096, -2},
        {2.5 / 4096, 2},
        {-0.25, -1024},
        {1e300, kMax},
        {-1e300, kMin},
        {inf, kMax},
        {-inf, kMin},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FixedPoint::CreateFromDouble(c.value).encodedValue(), c.expected) << c.value;
    }
    EXPECT_EQ(num(3).encodedValue(), 12288);
    EXPECT_EQ(num(-1).encodedValue(), -4096);
    EXPECT_EQ(FixedPoint().encodedValue(), 0);
}

TEST(FixedPointTest, ConversionsRoundDownAndWrap) {
    const struct {
        std::int64_t rawValue;
        std::int32_t asInt;
    } cases[] = {
        {-1, -1},  // rounded down, not toward zero
        {6143, 1},
        {-4097, -2},
        {std::int64_t{1} << 43, std::numeric_limits<std::int32_t>::min()},  // 2^31 wraps
        {(std::int64_t{1} << 44) + 4096 * 5, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(raw(c.rawValue).ToInt(), c.asInt) << c.rawValue;
        EXPECT_EQ(static_cast<std::int32_t>(raw(c.rawValue)), c.asInt) << c.rawValue;
    }
    EXPECT_EQ(raw(6144).ToDouble(), 1.5);
    EXPECT_EQ(raw(-1).ToDouble(), -1.0 / 4096);
    EXPECT_EQ(raw(1).toFloat(), 1.0f / 4096);
    EXPECT_EQ(raw(6144).toString(), "1.5");
    EXPECT_EQ(raw(1).toString(), "0.0002441406");
    EXPECT_EQ(num(-10).toString(), "-10");
    EXPECT_EQ(LumEngine::toText(num(2)), "2");
}

TEST(FixedPointTest, ArithmeticFollowsRawRules) {
    const RawCase cases[] = {
        {"one*one", [] { return FixedPoint::One * FixedPoint::One; }, 4096},
        {"-1raw*1raw rounds down", [] { return raw(-1) * raw(1); }, -1},
        {"1/3", [] { return num(1) / num(3); }, 1365},
        {"-1/3 truncates", [] { return num(-1) / num(3); }, -1365},
        {"7/0", [] { return num(7) / FixedPoint::Zero; }, 0},
        {"7 mod 0", [] { return num(7) % FixedPoint::Zero; }, 7 * 4096},
        {"-7 mod 2", [] { return num(-7) % num(2); }, -4096},
        {"7 mod -2", [] { return num(7) % num(-2); }, 4096},
        {"5 - int 2", [] { return num(5) - 2; }, 3 * 4096},
        {"int 2 - 5", [] { return 2 - num(5); }, -3 * 4096},
        {"int 1 / 4", [] { return 1 / num(4); }, 1024},
        {"int 2 + 5", [] { return 2 + num(5); }, 7 * 4096},
        {"5 * int 2", [] { return num(5) * 2; }, 10 * 4096},
        {"int 3 * 0.5", [] { return 3 * raw(2048); }, 6144},
        {"int 3 mod 2", [] { return 3 % num(2); }, 4096},
        {"7 mod int 0", [] { return num(7) % 0; }, 7 * 4096},
        {"7 / int 0", [] { return num(7) / 0; }, 0},
        {"short operand", [] { return num(1) + std::int16_t{-3}; }, -2 * 4096},
        {"max + 1 wraps", [] { return raw(kMax) + raw(1); }, kMin},
        {"min - 1 wraps", [] { return raw(kMin) - raw(1); }, kMax},
        {"product wraps", [] { return raw(kMax) * raw(2); }, -1},
        {"shifted dividend wraps", [] { return raw(kMin) / raw(1); }, 0},
        {"least / -1 stays least", [] { return raw(kMin >> 12) / raw(-1); }, kMin},
        {"least mod -1", [] { return raw(kMin) % raw(-1); }, 0},
        {"least inverse", [] { return raw(kMin).Inverse(); }, kMin},
        {"least abs", [] { return FixedPoint::Abs(raw(kMin)); }, kMin},
        {"abs", [] { return FixedPoint::Abs(raw(-5)); }, 5},
        {"inverse", [] { return num(3).Inverse(); }, -3 * 4096},
        {"mul", [] { return FixedPoint::mul(num(3), raw(2048)); }, 6144},
        {"<< 64 is << 0", [] { return raw(1) << 64; }, 1},
        {"<< 65 is << 1", [] { return raw(1) << 65; }, 2},
        {"<< -1 is << 63", [] { return raw(1) << -1; }, kMin},
        {">> keeps sign", [] { return raw(-8) >> 1; }, -4},
        {">> rounds down", [] { return raw(-1) >> 70; }, -1},
        {"TwoPIF", [] { return FixedPoint::TwoPIF; }, 25736},
        {"PIOver180F", [] { return FixedPoint::PIOver180F; }, 71},
    };
    for (const auto& c : cases) expectRaw(c);
}

TEST(FixedPointTest, ComparesWithIntegersOnEitherSideAndHashes) {
    EXPECT_TRUE(raw(4096) == 1);
    EXPECT_TRUE(1 == raw(4096));
    EXPECT_TRUE(raw(4097) != 1);
    EXPECT_TRUE(raw(4095) < 1);
    EXPECT_TRUE(1 > raw(4095));
    EXPECT_TRUE(-1 <= raw(-4096));
    EXPECT_TRUE(num(2) >= 2);
    EXPECT_TRUE(raw(kMin) < raw(kMax));
    EXPECT_EQ(num(2) <=> num(3), std::strong_ordering::less);
    EXPECT_TRUE(num(2).equals(raw(8192)));
    EXPECT_FALSE(num(2).equals(raw(8193)));

    EXPECT_EQ(raw((std::int64_t{1} << 32) | 5).hashCode(), 4);
    EXPECT_EQ(raw(-1).hashCode(), 0);
    EXPECT_EQ(raw(7).hashCode(), 7);
    const std::unordered_set<FixedPoint> set{num(1), raw(4096), num(2)};
    EXPECT_EQ(set.size(), 2u);
}

TEST(FixedPointTest, SqrtByNewtonSteps) {
    const RawCase cases[] = {
        {"sqrt raw 1", [] { return FixedPoint::Sqrt(raw(1)); }, 64},
        {"sqrt 4", [] { return FixedPoint::Sqrt(num(4)); }, 8192},
        {"sqrt 2", [] { return FixedPoint::Sqrt(num(2)); }, 5792},
        {"sqrt 0", [] { return FixedPoint::Sqrt(FixedPoint::Zero); }, 0},
        {"sqrt 1", [] { return FixedPoint::Sqrt(FixedPoint::One); }, 4096},
        // No steps leaves the start (1 + f) / 2.
        {"0 steps", [] { return FixedPoint::Sqrt(num(9), 0); }, 5 * 4096},
        {"negative steps", [] { return FixedPoint::Sqrt(num(9), -3); }, 5 * 4096},
        {"1 step", [] { return FixedPoint::Sqrt(num(9), 1); }, 13926},
    };
    for (const auto& c : cases) expectRaw(c);

    // Large inputs take more steps: 8 steps alone stop far from the root.
    const FixedPoint million = num(1000000);
    EXPECT_NEAR(static_cast<double>(FixedPoint::Sqrt(million).encodedValue()), 1000.0 * 4096, 1.0);
    EXPECT_GT(FixedPoint::Sqrt(million, 8).encodedValue(), 1200 * 4096);
    EXPECT_NEAR(static_cast<double>(FixedPoint::Sqrt(num(10000)).encodedValue()), 100.0 * 4096, 1.0);
}

TEST(FixedPointTest, SqrtFailures) {
    EXPECT_EQ(arithmeticMessage([] { return FixedPoint::Sqrt(raw(-1)); }), "Input Error");
    EXPECT_EQ(arithmeticMessage([] { return FixedPoint::Sqrt(raw(kMin), 0); }), "Input Error");
    // 4096 + f wraps negative.
    EXPECT_EQ(arithmeticMessage([] { return FixedPoint::Sqrt(raw(kMax)); }), "Overflow");
    EXPECT_EQ(arithmeticMessage([] { return FixedPoint::Sqrt(raw(kMax - 4095), 0); }), "Overflow");
    EXPECT_EQ(arithmeticMessage([] { return FixedPoint::Sqrt(raw(kMax - 4096), 0); }), "<no failure>");
}

TEST(FixedPointTest, TrigonometryMatchesTableRules) {
    const RawCase cases[] = {
        {"sin 0", [] { return FixedPoint::Sin(FixedPoint::Zero); }, 0},
        {"sin pi/6", [] { return FixedPoint::Sin(raw(2145)); }, 2048},
        {"sin pi/2", [] { return FixedPoint::Sin(raw(6434)); }, 4096},
        {"sin pi", [] { return FixedPoint::Sin(raw(12868)); }, 0},
        {"sin 3pi/2", [] { return FixedPoint::Sin(raw(19302)); }, -4096},
        {"sin -pi/2", [] { return FixedPoint::Sin(raw(-6434)); }, -4096},
        {"sin 2pi+1", [] { return FixedPoint::Sin(raw(25737)); }, 0},
        {"sin -1 (tenths unmirrored)", [] { return FixedPoint::Sin(raw(-1)); }, -28},
        {"sin 71 interpolates", [] { return FixedPoint::Sin(raw(71)); }, 63},
        {"sin far negative", [] { return FixedPoint::Sin(raw(-6434 - 25736 * 3)); }, -4096},
        {"sin least", [] { return FixedPoint::Sin(raw(kMin)); }, -2121},
        {"cos 0", [] { return FixedPoint::Cos(FixedPoint::Zero); }, 4096},
        {"cos 6434", [] { return FixedPoint::Cos(raw(6434)); }, 14},
        {"cos 6433", [] { return FixedPoint::Cos(raw(6433)); }, 0},
        {"tan 6433", [] { return FixedPoint::Tan(raw(6433)); }, 0},
        {"tan pi/4", [] { return FixedPoint::Tan(raw(3217)); }, 4088},
        {"asin 0", [] { return FixedPoint::Asin(FixedPoint::Zero); }, 1},
        {"asin 1", [] { return FixedPoint::Asin(FixedPoint::One); }, 6434},
        {"asin -1", [] { return FixedPoint::Asin(num(-1)); }, -6434},
        {"atan 1", [] { return FixedPoint::Atan(FixedPoint::One); }, 3218},
        {"atan2 origin", [] { return FixedPoint::Atan2(FixedPoint::Zero, FixedPoint::Zero); }, 0},
        {"atan2(0,1)", [] { return FixedPoint::Atan2(FixedPoint::Zero, FixedPoint::One); }, 1},
        {"atan2(1,0)", [] { return FixedPoint::Atan2(FixedPoint::One, FixedPoint::Zero); }, 6434},
        {"atan2(-1,0)", [] { return FixedPoint::Atan2(num(-1), FixedPoint::Zero); }, -6434},
        {"atan2(0,-1)", [] { return FixedPoint::Atan2(FixedPoint::Zero, num(-1)); }, 12867},
        {"atan2(1,-1)", [] { return FixedPoint::Atan2(FixedPoint::One, num(-1)); }, 9650},
        {"atan2(-1,-1)", [] { return FixedPoint::Atan2(num(-1), num(-1)); }, -9650},
    };
    for (const auto& c : cases) expectRaw(c);
}

TEST(FixedPointTest, SineTableFollowsTheCurve) {
    // ceil(71.4 d) lands on whole degree d with no tenths, so it reads the
    // table entry itself: a mistyped entry shows up here.
    std::int64_t previous = -1;
    for (int d = 0; d <= 90; ++d) {
        const auto x = static_cast<std::int64_t>(std::ceil(71.4 * d - 1e-9));
        const std::int64_t value = FixedPoint::Sin(raw(x)).encodedValue();
        EXPECT_NEAR(static_cast<double>(value), std::sin(d * std::numbers::pi / 180) * 4096, 2.0) << d;
        EXPECT_GT(value, previous) << d;
        previous = value;
    }
}

TEST(FixedPointTest, AsinRejectsInputsBeyondOne) {
    EXPECT_EQ(arithmeticMessage([] { return FixedPoint::Asin(raw(4097)); }), "Bad Asin Input:1.000244140625");
    EXPECT_EQ(arithmeticMessage([] { return FixedPoint::Asin(raw(-6144)); }), "Bad Asin Input:1.5");
    EXPECT_EQ(arithmeticMessage([] { return FixedPoint::Atan(num(1000)); }), "<no failure>");
}

}  // namespace
