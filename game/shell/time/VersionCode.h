#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Brask::Quarvel {

// A three-part version number "major.minor.patch", each part 0 to 255; the
// save data is versioned with it. Ordered part by part, so 1.10.0 > 1.9.9.
struct VersionCode {
    std::uint8_t a = 0;  // major
    std::uint8_t b = 0;  // minor
    std::uint8_t c = 0;  // patch

    constexpr VersionCode() noexcept = default;
    constexpr VersionCode(std::uint8_t major, std::uint8_t minor, std::uint8_t patch) noexcept
        : a(major), b(minor), c(patch) {}
    // Reads "x.y.z" (parts after the third are ignored; "01" reads as 1).
    // Throws InvalidArgumentException for fewer than three parts or a part
    // that is not a decimal number from 0 to 255.
    VersionCode(std::string_view text);  // NOLINT: text converts implicitly
    VersionCode(const char* text) : VersionCode(std::string_view(text ? text : "")) {}  // NOLINT
    VersionCode(const std::string& text) : VersionCode(std::string_view(text)) {}  // NOLINT

    // "a.b.c", for example "1.3.5".
    [[nodiscard]] std::string toString() const;

    friend constexpr bool operator==(const VersionCode&, const VersionCode&) noexcept = default;
    friend constexpr auto operator<=>(const VersionCode&, const VersionCode&) noexcept = default;
};

}  // namespace Brask::Quarvel
