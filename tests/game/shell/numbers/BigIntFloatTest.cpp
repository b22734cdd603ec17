/*
 * Pins the rules of BigIntFloat, which holds a number as a big integer and a count of decimals:
 * 1.5 may be 1500000 at 6 or 15 at 1. Tables pair a result with the exact integer and accuracy
 * expected, because operator== looks at six decimals only and would let a wrong accuracy pass.
 * Sums and differences normally come out at 6 decimals and products at 12, while zero operands and
 * equal quotients take shortcuts with other accuracies. The last cases check that conversions cut
 * toward zero, that operands stay unchanged and that saving keeps the accuracy.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/host/json/JsonUtil.h"
#include "game/shell/numbers/BigIntFloat.h"
#include "platform/serialization/BinarySerializer.h"

namespace {

using Brask::Quarvel::BigIntFloat;

// Gives integer / 10^accuracy exactly, so fixed("2250000000000", 12) is 2.25. The integer is
// passed as text because some cases do not fit in 64 bits.
BigIntFloat fixed(const char* integer, std::int32_t accuracy) { return BigIntFloat(mpz_class(integer), accuracy); }

// The exact pair, not just the value: accuracies are part of the rules.
void expectPair(const BigIntFloat& actual, const BigIntFloat& expected, const std::string& what) {
    EXPECT_EQ(actual.bigInteger, expected.bigInteger) << what;
    EXPECT_EQ(actual.accuracy, expected.accuracy) << what;
}

TEST(BigIntFloatTest, DoublesAndFloatsAreCutAtSixDecimalsOrTakenWholeWhenHuge) {
    struct Case {
        BigIntFloat value;
        BigIntFloat expected;
        const char* what;
    };
    // Scaled by a million for six decimals, 1e303 would pass the largest double, about 1.8e308;
    // such values are taken whole at accuracy 0.
    const double huge = 1e303;
    // 0.7f widens to about 0.69999999, and a million times that is cut to 699999, while the double
    // 0.7 gives 700000. Cutting goes toward zero on both sides: -0.0000019 becomes -1 at 6, not
    // -2.
    for (const Case& c : {
             Case{0.7, fixed("700000", 6), "0.7 as a double"},
             Case{0.7f, fixed("699999", 6), "0.7 as a float widens below 0.7"},
             Case{-2.5, fixed("-2500000", 6), "negative"},
             Case{1e-7, fixed("0", 6), "below the sixth decimal"},
             Case{-0.0000019, fixed("-1", 6), "cut toward zero"},
             Case{huge, BigIntFloat(mpz_class(huge), 0), "at or above MaxDouble: whole"},
             Case{BigIntFloat::MaxDouble, BigIntFloat(mpz_class(BigIntFloat::MaxDouble), 0), "MaxDouble itself"},
             Case{-huge, BigIntFloat(mpz_class(-huge), 0), "at or below -MaxDouble: whole as well"},
             Case{-std::numeric_limits<double>::max(), BigIntFloat(mpz_class(-std::numeric_limits<double>::max()), 0),
                  "the lowest double"},
             Case{7, fixed("7", 0), "an int"},
             Case{mpz_class("123456789012345678901234567890"), fixed("123456789012345678901234567890", 0), "a big int"},
         }) {
        expectPair(c.value, c.expected, c.what);
    }
    // A big integer cannot hold NaN or an infinity, so both constructors have to refuse them
    // before converting.
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW((void)BigIntFloat(bad), LumEngine::ArithmeticException);
        EXPECT_THROW((void)BigIntFloat(static_cast<float>(bad)), LumEngine::ArithmeticException);
    }
    expectPair(BigIntFloat::Zero(), fixed("0", 0), "Zero");
    expectPair(BigIntFloat::One(), fixed("1", 0), "One");
    EXPECT_EQ(BigIntFloat::Pow10(0), 1);
    // 10^25 does not fit in 64 bits, so the power has to be built as a big integer. A negative
    // exponent has no whole result and throws.
    EXPECT_EQ(BigIntFloat::Pow10(25), mpz_class("10000000000000000000000000"));
    EXPECT_THROW((void)BigIntFloat::Pow10(-1), LumEngine::ArgumentOutOfRangeException);
}

TEST(BigIntFloatTest, SumsAndDifferencesWorkAtSixDecimalsAndPassZeroOperandsThrough) {
    // 1500000 × 1500000 is 2250000000000, and the decimals add up to 6 + 6 = 12. The value is used
    // below as an operand that is not at 6.
    const BigIntFloat product = BigIntFloat(1.5) * BigIntFloat(1.5);
    struct Case {
        BigIntFloat result;
        BigIntFloat expected;
        const char* what;
    };
    // 15 at 1 and 25 at 2 are 1.5 and 0.25, so at 6 decimals 1500000 + 250000 = 1750000.
    // 1.999999999999 is cut to 1999999 before 1000000 is added, giving 2999999. A zero operand
    // skips this rescaling, which is why those results keep 12 decimals.
    for (const Case& c : {
             Case{product, fixed("2250000000000", 12), "1.5 × 1.5 stays at 12"},
             Case{product + BigIntFloat(0), fixed("2250000000000", 12), "x + 0 is x"},
             Case{BigIntFloat(0) + product, fixed("2250000000000", 12), "0 + x is x"},
             Case{fixed("0", 12) + fixed("5", 0), fixed("5", 0), "0 at any accuracy counts as zero"},
             Case{product + BigIntFloat(1), fixed("3250000", 6), "a sum is at 6"},
             Case{fixed("15", 1) + fixed("25", 2), fixed("1750000", 6), "mixed accuracies"},
             Case{fixed("1999999999999", 12) + fixed("1", 0), fixed("2999999", 6), "digits past 6 are cut"},
             Case{product - BigIntFloat(0), fixed("2250000000000", 12), "x - 0 is x"},
             Case{BigIntFloat(0) - product, fixed("-2250000000000", 12), "0 - x is -x at x's accuracy"},
             Case{BigIntFloat(1) - BigIntFloat(2.5), fixed("-1500000", 6), "a difference is at 6"},
             Case{-product, fixed("-2250000000000", 12), "negation keeps the accuracy"},
             Case{BigIntFloat::Abs(fixed("-15", 1)), fixed("15", 1), "Abs of a negative"},
             Case{BigIntFloat::Abs(fixed("15", 1)), fixed("15", 1), "Abs of a positive is unchanged"},
         }) {
        expectPair(c.result, c.expected, c.what);
    }
    // Starting at accuracy 1 shows that the increment follows the rules of a sum: 1.5 + 1 becomes
    // 2500000 at 6.
    BigIntFloat counter = fixed("15", 1);
    expectPair(++counter, fixed("2500000", 6), "increment adds One");
    // The value compared here is the one from before the decrement; the next check sees the 1.5
    // left in the variable.
    expectPair(counter--, fixed("2500000", 6), "postfix gives the old value");
    expectPair(counter, fixed("1500000", 6), "decrement takes One");
}

TEST(BigIntFloatTest, ProductsRescaleTheirOperandsToSixAndStayAtTwelve) {
    struct Case {
        BigIntFloat result;
        BigIntFloat expected;
        const char* what;
    };
    const BigIntFloat product = BigIntFloat(1.5) * BigIntFloat(1.5);
    // Operands are cut to 6 decimals first, so a chain of products cannot grow its accuracy: 2.25
    // becomes 2250000, and its square is 5062500000000 at 12, which is 5.0625. The 0.7 cases tell
    // the overloads apart: a double narrowed to float on the way would give 699999000000.
    for (const Case& c : {
             Case{product * product, fixed("5062500000000", 12), "a chain never passes 12"},
             Case{fixed("1234567", 7) * BigIntFloat(1), fixed("123456000000", 12), "digits past 6 cut first"},
             Case{BigIntFloat::Multiply(BigIntFloat(2), mpz_class(3)), fixed("6000000000000", 12), "by a big int"},
             Case{BigIntFloat::Multiply(BigIntFloat(2), 3), fixed("6000000000000", 12), "by an int"},
             Case{BigIntFloat::Multiply(BigIntFloat(1), 0.7f), fixed("699999000000", 12), "by a float, cut"},
             Case{BigIntFloat::Multiply(BigIntFloat(1), 0.7), fixed("700000000000", 12), "by a double, not narrowed"},
         }) {
        expectPair(c.result, c.expected, c.what);
    }
}

TEST(BigIntFloatTest, QuotientsAreCutAtSixAndCheckTheirDivisorAfterRescaling) {
    struct Case {
        BigIntFloat result;
        BigIntFloat expected;
        const char* what;
    };
    // The dividend is taken at 12 decimals and the divisor at 6, which leaves 6: 1000000000000 /
    // 3000000 = 333333. That is also why 1.999999999999 / 0.000001 keeps all its digits. Operands
    // that agree to six decimals give One at accuracy 0 without a division, as with 1.0000004 / 1.
    for (const Case& c : {
             Case{BigIntFloat(1) / BigIntFloat(3), fixed("333333", 6), "1 / 3"},
             Case{BigIntFloat(2) / BigIntFloat(3), fixed("666666", 6), "2 / 3 is cut, not rounded"},
             Case{BigIntFloat(-2) / BigIntFloat(3), fixed("-666666", 6), "cut toward zero"},
             Case{fixed("0", 12) / BigIntFloat(0), fixed("0", 12), "0 / 0 is the dividend"},
             Case{fixed("1000000400000", 12) / BigIntFloat(1), fixed("1", 0), "equal at 6 decimals: One"},
             Case{fixed("1999999999999", 12) / fixed("1", 6), fixed("1999999999999", 6),
                  "the dividend keeps its 12 decimals"},
         }) {
        expectPair(c.result, c.expected, c.what);
    }
    // A zero dividend is answered before the divisor is looked at, so 0 / 0 gives 0 above while 5
    // / 0 throws here.
    EXPECT_THROW((void)(BigIntFloat(5) / BigIntFloat(0)), LumEngine::ArithmeticException);
    EXPECT_THROW((void)(BigIntFloat(5) / fixed("0", 12)), LumEngine::ArithmeticException);
    // Non-zero, but zero once cut to 6 decimals: an error, never a crash.
    EXPECT_THROW((void)(BigIntFloat(5) / fixed("400000", 12)), LumEngine::ArithmeticException);
}

TEST(BigIntFloatTest, BarRatiosStayBetweenZeroAndOne) {
    struct Case {
        BigIntFloat a;
        BigIntFloat b;
        float ratio;
    };
    // The ratio is clamped: -2 / 1 and 2 / -4 are negative and give 0, 3 / 2 gives 1, and two
    // negatives count as positive. 1 / 3 carries only the six decimals of a quotient. 5 over
    // 0.0000004 has to give 1 without the plain division, which would throw because that divisor
    // is cut to zero.
    for (const Case& c : {Case{-2, 1, 0.0f}, Case{3, 2, 1.0f}, Case{1, 4, 0.25f}, Case{0, 0, 0.0f}, Case{2, 2, 1.0f},
                          Case{2, -4, 0.0f}, Case{-1, -4, 0.25f}, Case{1, 3, 0.333333f},
                          Case{5, fixed("400000", 12), 1.0f}}) {
        EXPECT_FLOAT_EQ(BigIntFloat::DivideToFloat01(c.a, c.b), c.ratio);
    }
    // The clamp does not hide a divisor that is really zero, although 1 is larger than 0.
    EXPECT_THROW((void)BigIntFloat::DivideToFloat01(1, 0), LumEngine::ArithmeticException);
}

TEST(BigIntFloatTest, ComparisonsLookAtTheFirstSixDecimalsOnly) {
    // This is 1.0000004. Cut to six decimals it is 1000000, the same as 1, so all the comparisons
    // have to agree on equality.
    const BigIntFloat almostOne = fixed("1000000400000", 12);
    EXPECT_TRUE(almostOne == BigIntFloat(1));
    EXPECT_FALSE(almostOne > BigIntFloat(1));
    EXPECT_FALSE(almostOne < BigIntFloat(1));
    EXPECT_TRUE(almostOne >= BigIntFloat(1));
    EXPECT_TRUE(almostOne <= BigIntFloat(1));
    EXPECT_EQ(almostOne.CompareTo(BigIntFloat(1)), 0);
    EXPECT_EQ(fixed("15", 1), fixed("1500000000000", 12));

    // Held whole at accuracy 0, this integer cannot be compared directly with one held at 6
    // decimals, such as -0.5 below; both have to be brought to one scale first.
    const BigIntFloat huge = 1e303;
    EXPECT_EQ(huge.accuracy, 0);
    EXPECT_TRUE(BigIntFloat::LargerThan(huge, BigIntFloat(1e300)));
    EXPECT_EQ(huge.CompareTo(BigIntFloat(1e300)), 1);
    EXPECT_EQ(BigIntFloat(1e300).CompareTo(huge), -1);
    EXPECT_TRUE(BigIntFloat(-1e303) < BigIntFloat(-0.5));
    // 0.000001 is the smallest step a comparison can see; 0.0000009 is already cut to 0 when it is
    // built.
    EXPECT_NE(BigIntFloat(0.000001), BigIntFloat(0));
    EXPECT_EQ(BigIntFloat(0.0000009), BigIntFloat(0));
    // IsZero() looks at the stored integer and not at six decimals, so a value can fail it and
    // still compare equal to 0.
    EXPECT_TRUE(fixed("0", 12).IsZero());
    EXPECT_FALSE(fixed("1", 12).IsZero());
}

TEST(BigIntFloatTest, ConversionsCutTowardZeroAndFloatsClamp) {
    // Cutting toward zero gives -2 for -2.5, where rounding down would give -3.
    EXPECT_EQ(static_cast<mpz_class>(BigIntFloat(-2.5)), -2);
    EXPECT_EQ(static_cast<mpz_class>(fixed("1999999999999", 12)), 1);
    BigIntFloat negative = -0.4;
    // Flatten() changes the object itself and also returns it, so both the result and the variable
    // are checked.
    expectPair(negative.Flatten(), fixed("0", 0), "Flatten of -0.4");
    expectPair(negative, fixed("0", 0), "Flatten is in place");
    BigIntFloat tiny = fixed("900000", 12);
    expectPair(tiny.Normalize(), fixed("0", 6), "0.0000009 at 6");
    BigIntFloat whole = fixed("-19", 1);
    whole.AdjustPrecision(0);
    expectPair(whole, fixed("-1", 0), "-1.9 at 0");
    // Decimals that were cut do not come back: from -1 the value goes to -1000 at 3, not to -1900.
    whole.AdjustPrecision(3);
    expectPair(whole, fixed("-1000", 3), "more decimals multiply");

    struct Case {
        BigIntFloat value;
        float expected;
    };
    const mpz_class tenTo40 = BigIntFloat::Pow10(40);
    // 10^40 is beyond the largest float, about 3.4e38, and is clamped to that limit instead of
    // becoming infinite. 0.7f comes back as 0.699999 because its seventh decimal was lost when the
    // value was built.
    for (const Case& c : {Case{tenTo40, std::numeric_limits<float>::max()},
                          Case{mpz_class(-tenTo40), std::numeric_limits<float>::lowest()},
                          Case{3.4028234663852886e38, std::numeric_limits<float>::max()}, Case{1.5, 1.5f},
                          Case{-1.25, -1.25f}, Case{fixed("2250000000000", 12), 2.25f}, Case{0.7f, 0.699999f},
                          Case{BigIntFloat(0), 0.0f}}) {
        EXPECT_FLOAT_EQ(static_cast<float>(c.value), c.expected);
    }
}

TEST(BigIntFloatTest, OperationsNeverChangeTheirOperands) {
    // Neither operand is at 6 decimals, so an operation that rescaled them in place instead of
    // working on copies would show in the checks below.
    const BigIntFloat a = fixed("2250000000000", 12);
    const BigIntFloat b = fixed("3", 0);
    (void)(a + b);
    (void)(a * b);
    (void)(a / b);
    (void)(a > b);
    (void)static_cast<float>(a);
    expectPair(a, fixed("2250000000000", 12), "a");
    expectPair(b, fixed("3", 0), "b");
}

// A saved record holding amounts, as the save's records do.
struct SavedAmounts {
    BigIntFloat idleCash;
    std::vector<BigIntFloat> rates;
};
LUM_RECORD(SavedAmounts, "Tests.SavedAmounts", "tests", idleCash, rates)

TEST(BigIntFloatTest, SavedRecordsKeepTheStoredAccuracy) {
    SavedAmounts saved;
    saved.idleCash = BigIntFloat(1.5) * BigIntFloat(1.5);
    // One amount is at 6 decimals and the other at 0 with more digits than 64 bits hold, so
    // neither the accuracy nor the size can be assumed on loading.
    saved.rates = {BigIntFloat(0.7f), fixed("-123456789012345678901234567890", 0)};
    const auto bytes = Platform::BinarySerializer::serialize(saved);
    const auto loaded = Platform::BinarySerializer::deserialize<SavedAmounts>(bytes);
    expectPair(loaded.idleCash, fixed("2250000000000", 12), "a product stays at 12");
    ASSERT_EQ(loaded.rates.size(), 2u);
    expectPair(loaded.rates[0], fixed("699999", 6), "rates[0]");
    expectPair(loaded.rates[1], fixed("-123456789012345678901234567890", 0), "rates[1]");

    // The integer is written as a string, since many JSON readers hold numbers as doubles and
    // would lose digits beyond 2^53.
    const std::string json = Brask::Quarvel::Serialization::JsonUtil::Serialize(saved.idleCash);
    EXPECT_EQ(json, R"({"bigInteger":"2250000000000","accuracy":12})");
    expectPair(Brask::Quarvel::Serialization::JsonUtil::Deserialize<BigIntFloat>(json), fixed("2250000000000", 12), "from JSON");
}

}  // namespace
