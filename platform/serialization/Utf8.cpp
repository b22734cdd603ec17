/*
 * Checks, repairs and decodes UTF-8. validUtf8() and replaceInvalidUtf8() both step through the
 * text by sequenceLength(), so they agree on what is well-formed; nextCodePoint() trusts its input
 * and repeats none of those checks.
 */
#include "platform/serialization/Utf8.h"

#include <cstring>

namespace Platform::Nrbf {

namespace {

// Length of the well-formed sequence at `p` (at most `left` bytes), or 0.
std::size_t sequenceLength(const unsigned char* p, std::size_t left) noexcept {
    const unsigned char lead = p[0];
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 are left out: they could only start overlong forms of values below 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 a second byte below A0 would encode a value under 0x800, which fits in two
        // bytes.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // F0 needs at least 90 to reach U+10000, and F4 at most 8F to stay within U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // Must precede the reads of p[1] and beyond, which could otherwise pass the end of the text.
    if (length > left) return 0;
    if (p[1] < low || p[1] > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
    }
    return length;
}

}  // namespace

bool validUtf8(std::string_view text) noexcept {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t left = text.size();
    while (left != 0) {
        if (left >= 8) {
            std::uint64_t chunk = 0;
            // Eight bytes with no high bit set are all ASCII and are skipped together; memcpy
            // avoids an unaligned read.
            std::memcpy(&chunk, p, 8);
            if ((chunk & 0x8080808080808080ull) == 0) {
                p += 8;
                left -= 8;
                continue;
            }
        }
        const std::size_t length = sequenceLength(p, left);
        if (length == 0) return false;
        p += length;
        left -= length;
    }
    return true;
}

std::string replaceInvalidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t left = text.size();
    while (left != 0) {
        const std::size_t length = sequenceLength(p, left);
        if (length == 0) {
            // Only one byte is dropped before trying again, so E2 82 41 becomes two U+FFFD and
            // then "A".
            out += "\xEF\xBF\xBD";
            ++p;
            --left;
        } else {
            out.append(reinterpret_cast<const char*>(p), length);
            p += length;
            left -= length;
        }
    }
    return out;
}

char32_t nextCodePoint(std::string_view text, std::size_t& pos) noexcept {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // Keeps the lead's payload bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t code = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length && pos + i < text.size(); ++i) {
        code = code << 6 | (static_cast<unsigned char>(text[pos + i]) & 0x3Fu);
    }
    pos += length;
    return code;
}

}  // namespace Platform::Nrbf
