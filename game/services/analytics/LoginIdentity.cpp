/*
 * Holds one process-wide text that is either empty, meaning not made yet, or 32 lower-case
 * hexadecimal digits. A read fills an empty one, and a load puts either the saved text or a new
 * one in its place.
 */
#include "game/services/analytics/LoginIdentity.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>

namespace Brask::Quarvel {

namespace {

constexpr std::size_t kHexDigits = 32;

std::string& held() {
    static std::string secret;
    return secret;
}

// std::random_device reads the system's cryptographic source here.
std::string newSecret() {
    std::random_device source;
    constexpr std::array<char, 16> hex{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string text;
    while (text.size() < kHexDigits) {
        const std::uint32_t word = source();
        // Each 32-bit word gives eight digits, lowest four bits first, so four words fill the 32.
        for (int shift = 0; shift < 32 && text.size() < kHexDigits; shift += 4) text += hex[(word >> shift) & 0xF];
    }
    return text;
}

// Upper-case digits fail as well, so load replaces a text that has them.
bool wellFormed(const std::string& text) {
    return text.size() == kHexDigits &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

const std::string& LoginIdentity::secret() {
    if (held().empty()) held() = newSecret();
    return held();
}

void LoginIdentity::load(const std::string& saved) { held() = wellFormed(saved) ? saved : newSecret(); }

void LoginIdentity::reset() { held().clear(); }

}  // namespace Brask::Quarvel
