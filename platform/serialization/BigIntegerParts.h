#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <span>
#include <vector>

namespace Platform::Nrbf {

// A big integer as the platform stores it: `_sign` alone for values that fit
// a 32-bit signed integer (except its minimum), otherwise the sign (+1 or -1)
// and the magnitude in 32-bit words, least significant first.
struct BigIntegerParts {
    std::int32_t sign = 0;
    std::vector<std::uint32_t> bits;  // empty when the value is `sign` itself
};

[[nodiscard]] BigIntegerParts toBigIntegerParts(const mpz_class& value);

// The value of `_sign` with no `_bits`.
[[nodiscard]] mpz_class bigIntegerFromSign(std::int32_t sign);

// The value of `_sign` (only its sign counts) and `_bits` given as the
// little-endian bytes of the words.
[[nodiscard]] mpz_class bigIntegerFromBits(std::int32_t sign, std::span<const std::uint8_t> littleEndianWords);

}  // namespace Platform::Nrbf
