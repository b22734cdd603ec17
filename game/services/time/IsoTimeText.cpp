/*
 * Turns an ISO 8601 text into a UTC time in one left-to-right pass. A shared position moves
 * through the text: the helpers consume fixed-width fields and separators and advance it, and a
 * mismatch ends in an exception quoting the text. The calendar fields make a date first; the
 * fraction and the zone offset are then applied to it as ticks.
 */
#include "game/services/time/IsoTimeText.h"

#include <cctype>
#include <cstdint>
#include <exception>
#include <string>

#include "framework/foundation/LumException.h"
#include "platform/TimeSpan.h"

namespace Brask::Quarvel {

namespace {

[[noreturn]] void refuse(std::string_view text) {
    // Quotes at most the first 64 characters, which bounds the message for a long input.
    throw LumEngine::InvalidArgumentException("Not an ISO 8601 time: \"" + std::string(text.substr(0, 64)) + "\"");
}

// Reads count digits at pos.
std::int32_t digits(std::string_view text, std::size_t& pos, std::size_t count) {
    // Checked before reading, so a text that ends inside a field is refused instead of being read
    // past its end.
    if (pos + count > text.size()) refuse(text);
    std::int32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) refuse(text);
        value = value * 10 + (c - '0');
    }
    pos += count;
    return value;
}

void expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) refuse(text);
    ++pos;
}

}  // namespace

Platform::DateTime parseIsoUtc(std::string_view text) {
    std::size_t pos = 0;
    const std::int32_t year = digits(text, pos, 4);
    expect(text, pos, '-');
    const std::int32_t month = digits(text, pos, 2);
    expect(text, pos, '-');
    const std::int32_t day = digits(text, pos, 2);
    if (pos >= text.size() || (text[pos] != 'T' && text[pos] != 't' && text[pos] != ' ')) refuse(text);
    ++pos;
    const std::int32_t hour = digits(text, pos, 2);
    expect(text, pos, ':');
    const std::int32_t minute = digits(text, pos, 2);
    expect(text, pos, ':');
    const std::int32_t second = digits(text, pos, 2);
    std::int64_t fractionTicks = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        std::int64_t scale = Platform::DateTime::kTicksPerSecond;
        const std::size_t start = pos;
        while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) != 0) {
            // Each digit is worth a tenth of the one before: ".123" adds 1/10, 2/100 and 3/1000 of
            // a second. Once scale has been divided down to 0, further digits are accepted but add
            // nothing.
            scale /= 10;
            fractionTicks += (text[pos] - '0') * scale;
            ++pos;
        }
        if (pos == start) refuse(text);
    }
    std::int64_t offsetTicks = 0;
    if (pos < text.size()) {
        if (text[pos] == 'Z' || text[pos] == 'z') {
            ++pos;
        } else if (text[pos] == '+' || text[pos] == '-') {
            const std::int64_t sign = text[pos] == '+' ? 1 : -1;
            ++pos;
            const std::int32_t offsetHours = digits(text, pos, 2);
            if (pos < text.size() && text[pos] == ':') ++pos;
            const std::int32_t offsetMinutes = digits(text, pos, 2);
            if (offsetHours > 23 || offsetMinutes > 59) refuse(text);
            // "+02:00" gives 120 minutes, or 7200 seconds; subtracted below, it turns 10:30 into
            // 08:30 UTC.
            offsetTicks = sign * (offsetHours * 60 + offsetMinutes) * 60 * Platform::DateTime::kTicksPerSecond;
        }
    }
    // Also catches an unknown zone character, which the branches above leave unconsumed.
    if (pos != text.size()) refuse(text);
    Platform::DateTime local;
    try {
        local = Platform::DateTime::fromCalendar(year, month, day, hour, minute, second, 0, Platform::DateTimeKind::Utc);
    } catch (const std::exception&) {
        refuse(text);
    }
    const std::int64_t ticks = local.ticks() + fractionTicks - offsetTicks;
    // The offset can push a date at either end of the calendar out of range.
    if (ticks < 0 || ticks > Platform::DateTime::kMaxTicks) refuse(text);
    return Platform::DateTime(ticks, Platform::DateTimeKind::Utc);
}

}  // namespace Brask::Quarvel
