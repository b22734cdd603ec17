/*
 * Packs bit arrays into integers and integers into bytes. Both readers check the length first and
 * then share one packing helper, which fills two 32-bit words.
 */
#include "framework/foundation/BitArrayExtension.h"

#include <array>
#include <bit>
#include <cstddef>

#include "framework/foundation/LumException.h"

namespace LumEngine {

namespace {

// The scratch words live on the stack: nothing is allocated and concurrent
// callers share nothing.
using Words = std::array<std::uint32_t, 2>;

// Callers must have checked that there are at most 64 bits, since the word index is not checked
// here. Missing bits stay 0.
Words copyBits(const std::vector<bool>& bits) {
    Words words{};
    for (std::size_t i = 0; i < bits.size(); ++i) {
        // Bit 37, for example, lands in word 1 (37 / 32) at position 5 (37 % 32).
        if (bits[i]) words[i / 32] |= std::uint32_t{1} << (i % 32);
    }
    return words;
}

}  // namespace

std::int32_t BitArrayExtension::getInt(const std::vector<bool>& bits) {
    if (bits.size() > 32) throw InvalidArgumentException("Argument length shall be at most 32 bits.");
    return static_cast<std::int32_t>(copyBits(bits)[0]);
}

std::int64_t BitArrayExtension::getLong(const std::vector<bool>& bits) {
    if (bits.size() > 64) throw InvalidArgumentException("Argument length shall be at most 64 bits.");
    const Words words = copyBits(bits);
    // Widened before the shift, because shifting a 32-bit word by 32 is undefined.
    return static_cast<std::int64_t>((std::uint64_t{words[1]} << 32) | words[0]);
}

void BitArrayExtension::toBytes(std::int32_t value, std::span<std::uint8_t> array, std::int32_t offset) {
    // The sign is tested first, as a negative offset would turn huge in the cast. An array of 6
    // bytes takes offset 2 but not 3.
    if (offset < 0 || static_cast<std::size_t>(offset) + 4 > array.size()) {
        throw IndexOutOfRangeException("Index was outside the bounds of the array.");
    }
    const auto v = static_cast<std::uint32_t>(value);
    const auto at = static_cast<std::size_t>(offset);
    for (std::size_t i = 0; i < 4; ++i) {
        const auto byte = static_cast<std::uint8_t>(v >> (8 * i));  // i-th least significant
        if constexpr (std::endian::native == std::endian::little) {
            array[at + i] = byte;
        } else {
            array[at + 3 - i] = byte;
        }
    }
}

}  // namespace LumEngine
