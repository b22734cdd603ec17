#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Platform {

// A colour of four single floats, red, green, blue and alpha, each nominally
// in [0, 1]. Equality is exact, component by component (colours serve as
// dictionary keys).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    [[nodiscard]] static constexpr Color white() noexcept { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color black() noexcept { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color red() noexcept { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color green() noexcept { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color blue() noexcept { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color yellow() noexcept { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    [[nodiscard]] static constexpr Color clear() noexcept { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // "RGBA(r, g, b, a)" with three decimals.
    [[nodiscard]] std::string toString() const;
    // Six upper-case hexadecimal digits, red, green and blue, each channel
    // clamped to [0, 1] and scaled to 0..255 rounding half up: "FF8000".
    [[nodiscard]] std::string toHexRgb() const;
    // The same with alpha appended: eight digits.
    [[nodiscard]] std::string toHexRgba() const;
    // Parses "#RRGGBB" or "#RRGGBBAA" (the '#' optional, either case).
    // Returns false and leaves out alone on anything else.
    [[nodiscard]] static bool tryParseHex(const std::string& text, Color& out);

    friend constexpr bool operator==(Color x, Color y) noexcept = default;
};

}  // namespace Platform

template <>
struct std::hash<Platform::Color> {
    std::size_t operator()(const Platform::Color& c) const noexcept {
        std::size_t h = std::hash<float>{}(c.r);
        for (const float f : {c.g, c.b, c.a}) h = h * 1000003u ^ std::hash<float>{}(f);
        return h;
    }
};
