/*
 * Converts a Guid to and from text. tryParse trims white space, removes a matching pair of
 * brackets and lets the length decide whether hyphens are required; readDigits then checks the
 * characters and fills the bytes. toString writes the bytes in the same order, so its result
 * parses back to an equal Guid.
 */
#include "platform/Guid.h"

#include <cstddef>

namespace Platform {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

[[nodiscard]] int hexValue(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

[[nodiscard]] bool isSpace(char c) noexcept { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Reads 32 digits, with hyphens after digits 8, 12, 16 and 20 when `hyphens`.
[[nodiscard]] std::optional<Guid> readDigits(std::string_view text, bool hyphens) {
    if (text.size() != (hyphens ? 36u : 32u)) return std::nullopt;
    Guid::Bytes bytes{};
    std::size_t digit = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // These are text positions, which count earlier hyphens: the one after digit 12 is at
        // index 13.
        if (hyphens && (i == 8 || i == 13 || i == 18 || i == 23)) {
            if (text[i] != '-') return std::nullopt;
            continue;
        }
        const int value = hexValue(text[i]);
        if (value < 0) return std::nullopt;
        auto& byte = bytes[digit / 2];
        // The first digit of a pair sets the high half and the second joins it: "a7" gives 0xa0,
        // then 0xa7.
        byte = static_cast<std::uint8_t>(digit % 2 == 0 ? value << 4 : byte | value);
        ++digit;
    }
    return Guid(bytes);
}

}  // namespace

std::optional<Guid> Guid::tryParse(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    if (text.size() == 38 && ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')')))
        return readDigits(text.substr(1, 36), true);
    // Text of any length other than 36 is tried as 32 plain digits, where the length check rejects
    // the rest.
    return readDigits(text, text.size() == 36);
}

std::string Guid::toString() const {
    std::string out;
    out.reserve(36);
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
        out.push_back(kHexDigits[bytes_[i] >> 4]);
        out.push_back(kHexDigits[bytes_[i] & 0x0F]);
    }
    return out;
}

}  // namespace Platform
