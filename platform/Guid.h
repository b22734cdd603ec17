#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// A 128-bit globally unique identifier, kept as the 16 bytes its text shows
// in order. The empty GUID is all zeros.
class Guid {
public:
    static constexpr std::string_view fullName = "System.Guid";

    using Bytes = std::array<std::uint8_t, 16>;

    // The empty GUID.
    constexpr Guid() noexcept = default;
    constexpr explicit Guid(const Bytes& bytes) noexcept : bytes_(bytes) {}

    // Reads the 32 hexadecimal digits (either case) in any of the platform's
    // forms: "d" (8-4-4-4-12 with hyphens), "n" (no hyphens), "b" (the "d"
    // form in braces) or "p" (in parentheses); surrounding white space is
    // ignored. Nothing for any other text.
    [[nodiscard]] static std::optional<Guid> tryParse(std::string_view text);

    [[nodiscard]] const Bytes& bytes() const noexcept { return bytes_; }
    [[nodiscard]] bool isEmpty() const noexcept { return *this == Guid(); }

    // The "d" form: 32 lower-case hexadecimal digits in groups of 8-4-4-4-12.
    [[nodiscard]] std::string toString() const;

    friend constexpr bool operator==(const Guid&, const Guid&) noexcept = default;
    friend constexpr auto operator<=>(const Guid&, const Guid&) noexcept = default;

private:
    Bytes bytes_{};
};

}  // namespace Platform

// Guids key hash dictionaries (the inventory's items by id).
template <>
struct std::hash<Platform::Guid> {
    [[nodiscard]] std::size_t operator()(const Platform::Guid& guid) const noexcept {
        std::size_t seed = 0;
        for (const std::uint8_t byte : guid.bytes()) seed = seed * 131 + byte;
        return seed;
    }
};
