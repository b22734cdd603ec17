/*
 * Checks the hex forms of a colour, the parser and the use of colours as hash keys.
 */
#include "platform/Color.h"

#include <gtest/gtest.h>

#include <unordered_map>

namespace {

using Platform::Color;

TEST(ColorTest, HexFormClampsAndRounds) {
    EXPECT_EQ(Color::red().toHexRgb(), "FF0000");
    // 0.5 * 255 is 127.5, which rounds up to 128, hex 80.
    EXPECT_EQ((Color{1.0f, 0.5f, 0.0f, 1.0f}).toHexRgb(), "FF8000");
    // 2 and -1 are clamped to FF and 00, and 0.2 * 255 is 51, hex 33.
    EXPECT_EQ((Color{2.0f, -1.0f, 0.2f, 0.0f}).toHexRgba(), "FF003300");
}

TEST(ColorTest, ParsesHexWithOrWithoutAlpha) {
    Color c;
    ASSERT_TRUE(Color::tryParseHex("#ff8000", c));
    EXPECT_EQ(c.toHexRgba(), "FF8000FF");
    ASSERT_TRUE(Color::tryParseHex("00000080", c));
    EXPECT_FLOAT_EQ(c.a, 128.0f / 255.0f);
    // Neither empty, short and seven-digit forms nor characters outside hex are accepted.
    for (const char* bad : {"", "#", "FF00", "#GG0000", "#FF00000"}) EXPECT_FALSE(Color::tryParseHex(bad, c)) << bad;
}

TEST(ColorTest, ExactEqualityMakesAKey) {
    std::unordered_map<Color, int> byColor{{Color::red(), 1}};
    byColor[Color{1.0f, 0.0f, 0.0f, 1.0f}] += 1;
    // Would print the same hex as plain red, yet it is a key of its own, since equality compares
    // the exact floats.
    byColor[Color{1.0f, 0.0f, 0.0f, 0.999f}] = 5;
    EXPECT_EQ(byColor.size(), 2u);
    EXPECT_EQ(byColor[Color::red()], 2);
    EXPECT_EQ(Color::red().toString(), "RGBA(1.000, 0.000, 0.000, 1.000)");
}

}  // namespace
