#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Platform {

// The engine's 128-bit hash value, as bundle manifests and the bundle cache
// use it for bundle versions. Its text form is 32 lower-case hexadecimal
// digits; the all-zero value is the invalid one.
class Hash128 {
public:
    constexpr Hash128() noexcept = default;
    constexpr Hash128(std::uint64_t high, std::uint64_t low) noexcept : high_(high), low_(low) {}

    // The value of 32 hexadecimal digits (either case); any other text gives
    // the invalid (all-zero) value, as the engine's parser does.
    [[nodiscard]] static Hash128 parse(std::string_view text) noexcept;
    // A content hash of bytes: the first 128 bits of their SHA-256, so that
    // a changed bundle gets a new version. The packer uses it for bundle and
    // type-tree hashes.
    [[nodiscard]] static Hash128 compute(std::span<const std::uint8_t> bytes) noexcept;

    [[nodiscard]] constexpr bool isValid() const noexcept { return high_ != 0 || low_ != 0; }
    [[nodiscard]] std::string toString() const;

    friend constexpr bool operator==(const Hash128&, const Hash128&) noexcept = default;
    friend constexpr auto operator<=>(const Hash128&, const Hash128&) noexcept = default;

private:
    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

}  // namespace Platform
