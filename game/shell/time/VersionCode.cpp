/*
 * Parses and prints three-part version codes. The text constructor cuts the text at its dots,
 * passes each piece to parsePart, and fills the fields after all three have passed. A rejection at
 * any step goes through refuse, which quotes the whole text rather than the bad piece.
 */
#include "game/shell/time/VersionCode.h"

#include <fmt/format.h>

#include <array>

#include "framework/foundation/LumException.h"

namespace Brask::Quarvel {

namespace {

[[noreturn]] void refuse(std::string_view text) {
    throw LumEngine::InvalidArgumentException(
        fmt::format("Version code must be three numbers from 0 to 255 split by '.': \"{}\"", text));
}

[[nodiscard]] std::uint8_t parsePart(std::string_view part, std::string_view text) {
    if (part.empty()) refuse(text);
    unsigned value = 0;
    for (const char digit : part) {
        if (digit < '0' || digit > '9') refuse(text);
        value = value * 10 + static_cast<unsigned>(digit - '0');
        // Tested after each digit, so a long run of digits is refused before `value` can overflow:
        // "256" fails at 25 * 10 + 6.
        if (value > 255) refuse(text);
    }
    return static_cast<std::uint8_t>(value);
}

}  // namespace

VersionCode::VersionCode(std::string_view text) {
    std::array<std::uint8_t, 3> parts{};
    std::string_view rest = text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t dot = rest.find('.');
        // The last part needs no dot after it; substr(0, npos) then takes all that is left.
        if (dot == std::string_view::npos && i + 1 < parts.size()) refuse(text);
        parts[i] = parsePart(rest.substr(0, dot), text);
        rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
    }
    a = parts[0];
    b = parts[1];
    c = parts[2];
}

std::string VersionCode::toString() const { return fmt::format("{}.{}.{}", a, b, c); }

}  // namespace Brask::Quarvel
