#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace LumEngine {

// Conversions between bit arrays (element i is bit i) and integers, and of
// integers to bytes.
class BitArrayExtension {
public:
    BitArrayExtension() = delete;

    // The 32-bit integer whose bit i is element i; bits past the array's length
    // are 0. Throws InvalidArgumentException for more than 32 elements.
    [[nodiscard]] static std::int32_t getInt(const std::vector<bool>& bits);

    // The 64-bit integer whose bit i is element i; bits past the array's length
    // are 0. Throws InvalidArgumentException for more than 64 elements.
    [[nodiscard]] static std::int64_t getLong(const std::vector<bool>& bits);

    // Writes the four bytes of value at array[offset .. offset + 3] in the
    // native byte order. Throws IndexOutOfRangeException, leaving the array
    // unchanged, when those bytes do not all lie in the array.
    static void toBytes(std::int32_t value, std::span<std::uint8_t> array, std::int32_t offset);
};

}  // namespace LumEngine
