/*
 * Checks the countdown format language. TimerFormatter::parse turns a format into pieces, which
 * are either time fields or literal text, and show() evaluates them in order against one time span
 * and joins the results.
 */
#include <gtest/gtest.h>

#include "framework/foundation/IntMath.h"
#include "framework/ui/timer/TimerFormatter.h"

namespace {

using LumHost::UI::TimerFormatter;

// The text of format for a remaining time of seconds, as a countdown shows it.
std::string show(const std::string& format, double seconds) {
    // A TimeSpan counts ticks of 100 nanoseconds, 1e7 to the second; fractions of a tick are cut
    // off.
    const Platform::TimeSpan span(LumEngine::IntMath::truncateTo<std::int64_t>(seconds * 1e7));
    std::string text;
    for (const auto& piece : TimerFormatter::parse(format)) text += piece->evaluate(span);
    return text;
}

struct FormatCase {
    std::string format;
    double seconds;
    std::string shown;
};

TEST(TimerFormatterTest, PrintsTheFieldsOfTheFormatLanguage) {
    // 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds. Fields show their own part
    // without rounding up or carrying: 3725 seconds under MM:SS lose the hour and read 02:05. A
    // backslash makes the next character text.
    const std::vector<FormatCase> cases = {
        {"MM:SS", 75.4, "01:15"},
        {"MM:SS", 59.99, "00:59"},
        {"MM:SS", 3725, "02:05"},  // no field carries the hour
        {"HH:MM:SS", 93784, "02:03:04"},
        {"D\\D HH\\H", 93784, "1D 02H"},
        {"DD", 93784, "01"},
        {"DD", 123 * 86400.0, "123"},
        {"D", 0, "0"},
        {"H:M:S", 3661, "1:1:1"},
        {"HHMM", 3661, "0101"},
        {"DDD", 3 * 86400.0, "033"},  // DD, then D
        {"SSS", 7, "077"},
        {"SS\\", 7, "07"},  // a final backslash is dropped
        {"\\S=S", 7, "S=7"},
        {"\\\\S", 7, "\\7"},
        {"mm:ss", 75, "mm:ss"},  // lower case is text
        {"Ends: MMm", 600, "Ends: 10m"},
        {"", 5, ""},
        {"S", 0.999, "0"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.format + " at " + std::to_string(c.seconds));
        EXPECT_EQ(show(c.format, c.seconds), c.shown);
    }
}

TEST(TimerFormatterTest, TextBetweenFieldsIsOneLiteral) {
    const auto pieces = TimerFormatter::parse("HH h, MM m");
    // The pieces are HH, " h, ", MM and " m". The literals ignore the span, so an empty one will
    // do.
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[1]->evaluate(Platform::TimeSpan()), " h, ");
    EXPECT_EQ(pieces[3]->evaluate(Platform::TimeSpan()), " m");
}

TEST(TimerFormatterTest, CharacterIsTestsInsideTheTextOnly) {
    EXPECT_TRUE(TimerFormatter::characterIs("MM", 1, 'M'));
    // Index 2 is one past the end and gives false, which lets the parser look ahead without a
    // length check.
    EXPECT_FALSE(TimerFormatter::characterIs("MM", 2, 'M'));
    EXPECT_FALSE(TimerFormatter::characterIs("MS", 1, 'M'));
}

TEST(TimerFormatterTest, NegativeSpansPrintTheirSign) {
    // Minus 65 seconds split into -1 minute and -5 seconds. Each field carries the sign and pads
    // its digits to two.
    EXPECT_EQ(show("MM:SS", -65), "-01:-05");
}

}  // namespace
