/*
 * Reads, prints and computes 128-bit values as two 64-bit halves, with the first digit or byte
 * landing in the top bits of the high half. Because parse, compute and toString share that order,
 * parsing printed text gives the same value back.
 */
#include "platform/bundles/Hash128.h"

#include <nettle/sha2.h>

#include <array>
#include <optional>

namespace Platform {

namespace {

[[nodiscard]] std::optional<std::uint64_t> hexDigit(char c) noexcept {
    if (c >= '0' && c <= '9') return static_cast<std::uint64_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<std::uint64_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<std::uint64_t>(c - 'A' + 10);
    return std::nullopt;
}

void appendHex(std::string& out, std::uint64_t value) {
    constexpr std::string_view digits = "0123456789abcdef";
    // Starting at shift 60 puts the highest digit first and keeps leading zeros, so a half is 16
    // digits even when it is 0.
    for (int shift = 60; shift >= 0; shift -= 4) out += digits[(value >> shift) & 0xF];
}

}  // namespace

Hash128 Hash128::parse(std::string_view text) noexcept {
    if (text.size() != 32) return {};
    std::uint64_t parts[2] = {0, 0};
    for (std::size_t i = 0; i < 32; ++i) {
        const auto digit = hexDigit(text[i]);
        if (!digit) return {};
        // Digits 0 to 15 build the high half and 16 to 31 the low one.
        parts[i / 16] = (parts[i / 16] << 4) | *digit;
    }
    return {parts[0], parts[1]};
}

Hash128 Hash128::compute(std::span<const std::uint8_t> bytes) noexcept {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), bytes.data());
    std::array<std::uint8_t, 16> digest{};
    // Asking for 16 bytes takes the front half of the 32-byte digest.
    sha256_digest(&context, digest.size(), digest.data());
    std::uint64_t parts[2] = {0, 0};
    for (std::size_t i = 0; i < digest.size(); ++i) parts[i / 8] = (parts[i / 8] << 8) | digest[i];
    return {parts[0], parts[1]};
}

std::string Hash128::toString() const {
    std::string out;
    out.reserve(32);
    appendHex(out, high_);
    appendHex(out, low_);
    return out;
}

}  // namespace Platform
