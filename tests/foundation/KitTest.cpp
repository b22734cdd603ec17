/*
 * Checks the small foundation helpers: number and enum text, enum reflection, type names and
 * integer arithmetic at its limits. The types in KitTestNs are inputs for the enum and type name
 * tests, while the text tests walk tables of values and expected strings. The expected texts are
 * exact, so a change in digits, exponent form or sign handling shows up as a failure.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/IntMath.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/ToText.h"
#include "framework/foundation/TypeName.h"
#include "framework/foundation/Unit.h"

namespace KitTestNs {
// Covers implicit, explicit and shared values: rarity0 is 0, rarity1 is 1, Mythic continues from
// Legend as 11, and Alias repeats 1. That makes five names for four distinct values.
LUM_ENUM(Rarity, std::int32_t, rarity0, rarity1, Legend = 10, Mythic, Alias = rarity1)
struct Named {
    // typeName reports this text for Named in place of the C++ name, as the type name test
    // expects.
    static constexpr std::string_view fullName = "Brask.Quarvel.Named";
};
struct Holder {
    LUM_NESTED_ENUM(Inner, std::uint8_t, A = 0x10, B)
};
}  // namespace KitTestNs

namespace {

using namespace LumEngine;
using KitTestNs::Rarity;

struct FloatCase {
    // Held as a double in every row; isFloat decides whether it is narrowed to float before
    // formatting.
    double value;
    bool isFloat;
    const char* text;
};

TEST(ToTextTest, GeneralNumericFormsMatchThePlatform) {
    // Float rows show up to 7 significant digits and double rows up to 15, so 1/3 ends after 7 or
    // 15 threes. A whole number with more digits than that switches to exponent form: 1e7 has 8
    // digits as a float and 1e15 has 16 as a double. On the small side 0.0001 stays plain and
    // 0.00001 does not.
    const FloatCase cases[] = {
        {1.5, true, "1.5"},           {10, true, "10"},          {2.5, true, "2.5"},
        {0.1, true, "0.1"},           {1.0 / 3, true, "0.3333333"}, {1e7, true, "1E+07"},
        {123456.7, true, "123456.7"}, {0.0001, true, "0.0001"},  {0.00001, true, "1E-05"},
        {-0.0, true, "0"},            {0.1, false, "0.1"},       {1.0 / 3, false, "0.333333333333333"},
        {1e15, false, "1E+15"},       {123456789012345.0, false, "123456789012345"},
    };
    for (const auto& c : cases) {
        const std::string got = c.isFloat ? toText(static_cast<float>(c.value)) : toText(c.value);
        EXPECT_EQ(got, c.text) << c.value;
    }
    EXPECT_EQ(toText(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(toText(-std::numeric_limits<float>::infinity()), "-Infinity");
    EXPECT_EQ(toText(true), "True");
    EXPECT_EQ(toText(false), "False");
    EXPECT_EQ(toText(std::int64_t{-42}), "-42");
    EXPECT_EQ(toText(Unit{}), "()");
}

TEST(ToTextTest, FixedDecimalsRoundHalfAwayFromZero) {
    // 0.25 is an exact tie in binary and goes away from zero to 0.3, whereas the double nearest to
    // 1.005 lies slightly below it and gives 1.00. A negative value that rounds to zero loses its
    // sign, and 9.96 carries into a new digit.
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {{0.25, 1, "0.3"}, {-0.25, 1, "-0.3"}, {2.5, 0, "3"},  {9.96, 1, "10.0"},
                 {0.04, 1, "0.0"}, {-0.04, 1, "0.0"},  {1.005, 2, "1.00"}, {12.0, 2, "12.00"}};
    for (const auto& c : cases) EXPECT_EQ(toFixed(c.value, c.decimals), c.text) << c.value;
}

TEST(ToTextTest, FixedDecimalsOfHugeValuesKeepEveryDigit) {
    // Whole binary values: the exact digits, then zeros.
    const auto exact = [](double value, int decimals) {
        // The first snprintf call only measures: with a null buffer of size 0 it returns the
        // length without the terminator. The second call gets size() + 1 so that its terminator
        // lands on the string's own.
        std::string text(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.*f", decimals, value)), '\0');
        std::snprintf(text.data(), text.size() + 1, "%.*f", decimals, value);
        return text;
    };
    for (const double value : {1e300, -1e300, std::numeric_limits<double>::max(), 0x1p100}) {
        for (const int decimals : {0, 2, 250, 600}) {
            const std::string text = toFixed(value, decimals);
            EXPECT_EQ(text, exact(value, decimals)) << value << " " << decimals;
        }
    }
    // One decimal is the 5 itself, which leaves 599 of the 600 to be zeros.
    EXPECT_EQ(toFixed(0.5, 600), "0.5" + std::string(599, '0'));
    EXPECT_THROW((void)toFixed(1.0, std::numeric_limits<int>::max()), ArgumentOutOfRangeException);
}

TEST(EnumReflectionTest, NamesValuesAndParsingFollowTheDeclaration) {
    EXPECT_EQ(toText(Rarity::rarity1), "rarity1");
    EXPECT_EQ(static_cast<int>(Rarity::Mythic), 11);
    // No name is declared for 99, so the text falls back to the number.
    EXPECT_EQ(toText(static_cast<Rarity>(99)), "99");
    EXPECT_EQ(toText(Rarity::Alias), "rarity1");  // first name of a shared value
    // Counts declared names, not distinct values, so Alias adds an entry of its own.
    EXPECT_EQ(enumValues<Rarity>().size(), 5u);
    EXPECT_EQ(enumParse<Rarity>("Legend"), Rarity::Legend);
    EXPECT_FALSE(enumParse<Rarity>("legend").has_value());
    EXPECT_EQ(enumName(KitTestNs::Holder::Inner::B), "B");
    EXPECT_EQ(static_cast<int>(KitTestNs::Holder::Inner::B), 0x11);
}

TEST(TypeNameTest, PrimitivesUseThePlatformNamesAndClassesTheirOwn) {
    EXPECT_EQ(typeName<bool>(), "System.Boolean");
    EXPECT_EQ(typeName<std::int32_t>(), "System.Int32");
    EXPECT_EQ(typeName<std::string>(), "System.String");
    EXPECT_EQ(typeName<KitTestNs::Named>(), "Brask.Quarvel.Named");
    EXPECT_EQ(typeName<Unit>(), "LumEngine::Unit");
}

TEST(IntMathTest, WrapsAndNeverTraps) {
    using IntMath::safeDiv;
    constexpr auto least = std::numeric_limits<std::int64_t>::min();
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(IntMath::wrapAdd(most, std::int64_t{1}), least);
    EXPECT_EQ(IntMath::wrapSub(least, std::int64_t{1}), most);
    // The product is 2^32, whose low 32 bits are all zero.
    EXPECT_EQ(IntMath::wrapMul(std::int32_t{65536}, std::int32_t{65536}), 0);
    // The true quotient is 2^63, one more than the type can hold. The plain division would be
    // undefined behaviour, so the helper returns the wrapped value.
    EXPECT_EQ(safeDiv(least, std::int64_t{-1}), least);
    EXPECT_EQ(safeDiv(std::int64_t{5}, std::int64_t{0}), 0);
    // The shift count is taken modulo 64, so 65 shifts by 1.
    EXPECT_EQ(IntMath::shiftLeft(std::int64_t{1}, 65), 2);
    EXPECT_EQ((IntMath::truncateTo<std::int32_t>(-2.9)), -2);
    EXPECT_EQ((IntMath::truncateTo<std::int32_t>(std::numeric_limits<double>::quiet_NaN())), 0);
    // Values out of range clamp to the nearest limit, whereas NaN in the line above becomes 0.
    EXPECT_EQ((IntMath::truncateTo<std::int32_t>(1e20)), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(IntMath::roundHalfEven(2.5), 2.0);
    EXPECT_EQ(IntMath::roundHalfEven(3.5), 4.0);
    EXPECT_EQ(IntMath::roundHalfAway(2.5), 3.0);
}

}  // namespace
