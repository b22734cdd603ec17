#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// The platform's 128-bit decimal: a 96-bit unsigned magnitude, a sign and a
// scale of 0 to 28 decimal places. The scale is part of the value's text
// ("1.500" stays "1.500"), as the platform keeps it; comparisons look at the
// number only, so 1.5 == 1.500.
class Decimal {
public:
    static constexpr std::string_view fullName = "System.Decimal";
    static constexpr std::uint8_t kMaxScale = 28;

    // Zero.
    constexpr Decimal() noexcept = default;

    // Reads the invariant text: an optional '-' or '+', digits, and an
    // optional '.' with up to 28 more digits. Nothing for any other text or a
    // magnitude beyond 96 bits.
    [[nodiscard]] static std::optional<Decimal> tryParse(std::string_view text);

    // The value of the platform's four words; nothing when `flags` has bits
    // other than the scale (at most 28) and the sign.
    [[nodiscard]] static std::optional<Decimal> fromParts(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi,
                                                          std::uint32_t flags) noexcept;

    [[nodiscard]] constexpr std::uint32_t lo() const noexcept { return lo_; }
    [[nodiscard]] constexpr std::uint32_t mid() const noexcept { return mid_; }
    [[nodiscard]] constexpr std::uint32_t hi() const noexcept { return hi_; }
    // The scale in bits 16 to 23 and the sign in bit 31.
    [[nodiscard]] constexpr std::uint32_t flags() const noexcept {
        return std::uint32_t{scale_} << 16 | (negative_ ? 0x8000'0000u : 0u);
    }
    [[nodiscard]] constexpr std::uint8_t scale() const noexcept { return scale_; }
    [[nodiscard]] constexpr bool isNegative() const noexcept { return negative_; }

    // The invariant text with the scale kept: "12.345", "-0.0001", "1.500".
    [[nodiscard]] std::string toString() const;

    friend bool operator==(const Decimal& a, const Decimal& b) noexcept { return compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) noexcept {
        return compare(a, b) <=> 0;
    }

private:
    [[nodiscard]] static int compare(const Decimal& a, const Decimal& b) noexcept;

    std::uint32_t lo_ = 0;
    std::uint32_t mid_ = 0;
    std::uint32_t hi_ = 0;
    std::uint8_t scale_ = 0;
    bool negative_ = false;
};

}  // namespace Platform
