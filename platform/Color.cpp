/*
 * Converts colours to text and parses hexadecimal text back into channels.
 */
#include "platform/Color.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "platform/FloatText.h"

namespace Platform {

namespace {

int channelByte(float channel) {
    // clamp passes NaN through, and converting that to int is undefined, so NaN becomes 0. A
    // channel of 0.5 gives 127.5 + 0.5, floored to 128, or "80".
    const float c = std::isnan(channel) ? 0.0f : std::clamp(channel, 0.0f, 1.0f);
    return static_cast<int>(std::floor(static_cast<double>(c) * 255.0 + 0.5));
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // tolower requires a value in unsigned char range; a negative char would be undefined.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

}  // namespace

std::string Color::toString() const { return detail::fixedTuple("RGBA", {r, g, b, a}, 3); }

std::string Color::toHexRgb() const {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", channelByte(r), channelByte(g), channelByte(b));
    return buffer;
}

std::string Color::toHexRgba() const {
    char buffer[4];
    std::snprintf(buffer, sizeof buffer, "%02X", channelByte(a));
    return toHexRgb() + buffer;
}

bool Color::tryParseHex(const std::string& text, Color& out) {
    const std::size_t start = !text.empty() && text.front() == '#' ? 1 : 0;
    const std::size_t digits = text.size() - start;
    if (digits != 6 && digits != 8) return false;
    // Alpha starts at 1 and stays there when only six digits are given. "#FF8000" yields 1,
    // 128/255, 0 and 1.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < digits / 2; ++i) {
        const int hi = hexDigit(text[start + 2 * i]);
        const int lo = hexDigit(text[start + 2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    // Written only once every digit has parsed, so a bad digit late in the text leaves out
    // unchanged.
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

}  // namespace Platform
