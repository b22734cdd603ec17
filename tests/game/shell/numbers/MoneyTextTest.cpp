/*
 * Pins how amounts turn into the short texts the player reads. BigIntHelper writes whole amounts
 * with letter suffixes, or in scientific form when a preference turns the letters off. BigIntFloat
 * prints small values with decimals and leaves larger ones to that same money text, cutting digits
 * in both. Plain floats, currency names and the distance check for carriers follow, each with
 * rules of its own.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/datastructure/LocalizationKey.h"
#include "game/shell/numbers/BigIntFloat.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "game/shell/numbers/CurrencyHelper.h"
#include "game/shell/numbers/FloatHelper.h"
#include "game/shell/numbers/MathHelper.h"
#include "game/shell/preferences/PlayerPreferences.h"
#include "platform/Engine.h"
#include "tests/support/LogCapture.h"

namespace {

using Brask::Quarvel::BigIntFloat;
using Brask::Quarvel::BigIntHelper;
using Brask::Quarvel::PlayerPreferences;

mpz_class tenTo(std::int32_t n) { return BigIntFloat::Pow10(n); }

class MoneyTextTest : public ::testing::Test {
protected:
    // The preferences are static and would carry lettersOff() into the next test, so they are
    // reset on both sides. `engine` is a member and therefore exists during both resets.
    MoneyTextTest() { PlayerPreferences::resetForTests(); }
    ~MoneyTextTest() override { PlayerPreferences::resetForTests(); }

    void lettersOff() { engine.device().preferences().setInt(PlayerPreferences::OPTION_BIGINTAB, -1); }

    Platform::Engine engine;
};

// Digits past the third are dropped, not rounded: 1999999999 is 1.99b, and 999999 stays 999k where
// rounding would give 1000k.
TEST_F(MoneyTextTest, LettersShowThreeSignificantDigitsCutWithTheSuffix) {
    struct Case {
        mpz_class amount;
        const char* text;
    };
    // The suffix moves on every three digits: k, m, b, t, then letter pairs from aa at 10^15. 25
    // steps later comes az at 10^90, then ba at 10^93; za is 25 × 26 = 650 steps on, at 15 + 3 ×
    // 650 = 1965. From 10^2040 the text is scientific even with letters on.
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1.00k"}, Case{1234, "1.23k"},
                          Case{12345, "12.3k"}, Case{123456, "123k"}, Case{999999, "999k"}, Case{1234567, "1.23m"},
                          Case{1999999999, "1.99b"}, Case{tenTo(12), "1.00t"}, Case{tenTo(15), "1.00aa"},
                          Case{123 * tenTo(15), "123aa"}, Case{tenTo(18), "1.00ab"}, Case{tenTo(90), "1.00az"},
                          Case{tenTo(93), "1.00ba"}, Case{tenTo(1965), "1.00za"}, Case{5 * tenTo(2039), "500zy"},
                          Case{tenTo(2040), "1.00e2040"}, Case{-1234, "-1.23k"}, Case{-5, "-5"}}) {
        EXPECT_EQ(BigIntHelper::toDisplayString(c.amount), c.text) << c.amount.get_str();
    }
}

TEST_F(MoneyTextTest, ScientificFormWhenLettersAreOff) {
    lettersOff();
    struct Case {
        mpz_class amount;
        const char* text;
    };
    // Amounts below 1000 stay plain in this form too. 999999 is cut to 9.99e5 and does not round
    // up to 1.00e6.
    for (const Case& c : {Case{1000, "1.00e3"}, Case{12345, "1.23e4"}, Case{999999, "9.99e5"},
                          Case{tenTo(15), "1.00e15"}, Case{-98765, "-9.87e4"}, Case{42, "42"}, Case{-5, "-5"}}) {
        EXPECT_EQ(BigIntHelper::toDisplayString(c.amount), c.text) << c.amount.get_str();
    }
}

TEST_F(MoneyTextTest, ExponentIsTheDigitCountLessOne) {
    struct Case {
        mpz_class value;
        std::int32_t exponent;
    };
    // 10^40 - 1 has 40 digits and so exponent 39; a logarithm taken in doubles would round it to
    // 40. The sign is not a digit, and 0 counts as having one.
    for (const Case& c : {Case{0, 0}, Case{9, 0}, Case{10, 1}, Case{99, 1}, Case{100, 2}, Case{tenTo(40) - 1, 39},
                          Case{tenTo(40), 40}, Case{-999, 2}}) {
        EXPECT_EQ(BigIntHelper::getExponent(c.value), c.exponent) << c.value.get_str();
    }
}

TEST_F(MoneyTextTest, FixedPointShowsTwoOrOneDecimalsCutThenHandsOverToTheMoneyText) {
    const auto at = [](const char* integer, std::int32_t accuracy) { return BigIntFloat(mpz_class(integer), accuracy); };
    struct Case {
        BigIntFloat value;
        const char* text;
    };
    // Below 10 there are two decimals, below 100 one, and from 100 the money text takes over, so
    // 99.999999 must be cut to 99.9. 0.000123 still shows 0.00, while a zero at accuracy 0 is just
    // 0. A negative accuracy multiplies: 7 at -2 is 700.
    for (const Case& c : {Case{1.5, "1.50"}, Case{12.345, "12.3"}, Case{-0.5, "-0.50"}, Case{0.999999, "0.99"},
                          Case{99.999999, "99.9"}, Case{0.000123, "0.00"}, Case{123.456, "123"}, Case{1234.5, "1.23k"},
                          Case{at("5", 0), "5"}, Case{at("12345678901200", 12), "12.3"}, Case{at("-1234500000", 6), "-1.23k"},
                          Case{at("-99500000", 6), "-99.5"}, Case{at("15", 1), "1.50"}, Case{at("105", 1), "10.5"},
                          Case{at("7", -2), "700"}, Case{BigIntFloat(0), "0"}}) {
        EXPECT_EQ(c.value.toString(), c.text) << c.value.bigInteger.get_str() << "@" << c.value.accuracy;
    }
}

TEST_F(MoneyTextTest, FloatsDropTrailingZerosAndABarePoint) {
    struct Case {
        float value;
        std::int32_t decimals;
        const char* text;
    };
    // Unlike the money texts, floats are rounded: 0.125 at two decimals gives 0.13. 12.001 first
    // becomes 12.00 and then loses its zeros and the point.
    for (const Case& c : {Case{1.5f, 2, "1.5"}, Case{2.0f, 2, "2"}, Case{12.001f, 2, "12"}, Case{3.14159f, 2, "3.14"},
                          Case{2.5f, 3, "2.5"}, Case{-0.5f, 1, "-0.5"}, Case{0.0f, 3, "0"}, Case{0.125f, 2, "0.13"},
                          Case{-2.0f, 0, "-2"}, Case{1e20f, 2, "100000002004087734272"}}) {
        EXPECT_EQ(Brask::Quarvel::FloatHelper::toDisplayString(c.value, c.decimals), c.text) << c.value;
    }
    // Capturing starts only after the table, so the list holds just the warning of the next call,
    // which keeps the fraction although no decimals were asked for.
    LumTest::LogCapture log;
    EXPECT_EQ(Brask::Quarvel::FloatHelper::toDisplayString(1.5f, 0), "1.5");
    EXPECT_EQ(log.warnings(), std::vector<std::string>{"Max decimal place must be greater than 0."});
}

TEST_F(MoneyTextTest, CurrenciesMapFromCostKindsAndShowTheirLocalisedNames) {
    using Brask::Quarvel::CurrencyHelper;
    using Brask::Quarvel::CurrencyType;
    using Brask::Quarvel::IAPCostType;
    EXPECT_EQ(CurrencyHelper::toCurrencyType(IAPCostType::HardCurrency), CurrencyType::Hard);
    EXPECT_EQ(CurrencyHelper::toCurrencyType(IAPCostType::InvasionToken), CurrencyType::InvasionToken);
    {
        LumTest::LogCapture log;
        // Refused rather than answered with the count of currencies, which no balance holds.
        EXPECT_EQ(CurrencyHelper::toCurrencyType(IAPCostType::USD), std::nullopt);
        EXPECT_EQ(log.errors(), std::vector<std::string>{"IAP Cost Type not supported: USD"});
    }

    // This lookup puts the key in angle brackets, so each expected text shows which key was asked
    // for and what was added around it.
    LumEngine::datastructure::LocalizationKey::setGetFunction([](std::string key) { return "<" + key + ">"; });
    EXPECT_EQ(CurrencyHelper::localizedCurrencyType(CurrencyType::Soft), "<CASH>");
    EXPECT_EQ(CurrencyHelper::localizedCurrencyType(CurrencyType::Hard), "<SUPER_CASH>");
    EXPECT_EQ(CurrencyHelper::localizedCurrencyType(CurrencyType::GachaTicket), "<GACHA_TICKET>");
    EXPECT_EQ(CurrencyHelper::localizedCurrencyType(CurrencyType::InvasionToken),
              "<color=#c2ff40><INVASION_TOKEN></color>");
    EXPECT_EQ(CurrencyHelper::localizedCurrencyType(CurrencyType::TotalCurrenyTypeNum), "");
    // The lookup function is static and would otherwise go on answering keys in later tests.
    LumEngine::datastructure::LocalizationKey::setGetFunction({});
}

TEST_F(MoneyTextTest, CarriersArriveWithinASquaredDistanceOfAThousandth) {
    using Brask::Quarvel::MathHelper;
    EXPECT_TRUE(MathHelper::isApproximatelyEqual({1, 2, 3}, {1, 2, 3}));
    // 0.03 squared is 0.0009, within 0.001; 0.032 squared is 0.001024 and already outside.
    EXPECT_TRUE(MathHelper::isApproximatelyEqual({0, 0, 0}, {0.03f, 0, 0}));
    EXPECT_FALSE(MathHelper::isApproximatelyEqual({0, 0, 0}, {0.032f, 0, 0}));
    // The axes are summed: 3 × 0.0004 = 0.0012 is too far, although 0.02 on a single axis would
    // pass.
    EXPECT_FALSE(MathHelper::isApproximatelyEqual({0, 0, 0}, {0.02f, 0.02f, 0.02f}));
}

}  // namespace
