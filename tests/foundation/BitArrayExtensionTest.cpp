/*
 * Pins down how bit vectors become signed integers and how an integer is written into a byte
 * array. Element i of the vector supplies bit i of the result. A vector that is too long or an
 * offset that does not fit throws, and a failed write must leave the byte array as it was.
 */
#include "framework/foundation/BitArrayExtension.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "framework/foundation/LumException.h"

namespace {

using LumEngine::BitArrayExtension;

// The bit must be below length, since operator[] on the vector does not check its index.
std::vector<bool> onlyBit(std::size_t length, std::size_t bit) {
    std::vector<bool> bits(length, false);
    bits[bit] = true;
    return bits;
}

TEST(BitArrayExtensionTest, GetIntAssemblesElementsAsBits) {
    EXPECT_EQ(BitArrayExtension::getInt({}), 0);
    EXPECT_EQ(BitArrayExtension::getInt({true, false, true}), 5);
    EXPECT_EQ(BitArrayExtension::getInt(onlyBit(32, 31)), INT32_MIN);
    EXPECT_EQ(BitArrayExtension::getInt(std::vector<bool>(32, true)), -1);
    // The 33 elements are false, so the value would be 0; the length alone causes the failure.
    try {
        (void)BitArrayExtension::getInt(std::vector<bool>(33, false));
        FAIL() << "no exception";
    } catch (const LumEngine::InvalidArgumentException& e) {
        EXPECT_EQ(e.message(), "Argument length shall be at most 32 bits.");
    }
}

TEST(BitArrayExtensionTest, GetLongTakesTheLowWordWithoutSignExtension) {
    EXPECT_EQ(BitArrayExtension::getLong(onlyBit(40, 39)), std::int64_t{1} << 39);
    // Bit 31 is the sign bit of the low word. Widening that word as a signed number would fill the
    // upper half with ones and give a negative result.
    EXPECT_EQ(BitArrayExtension::getLong(onlyBit(32, 31)), std::int64_t{1} << 31);
    EXPECT_EQ(BitArrayExtension::getLong(std::vector<bool>(64, true)), -1);
    // A short conversion right after a full one has its high word 0.
    EXPECT_EQ(BitArrayExtension::getLong(onlyBit(20, 3)), 8);
    try {
        (void)BitArrayExtension::getLong(std::vector<bool>(65, false));
        FAIL() << "no exception";
    } catch (const LumEngine::InvalidArgumentException& e) {
        EXPECT_EQ(e.message(), "Argument length shall be at most 64 bits.");
    }
}

TEST(BitArrayExtensionTest, ToBytesWritesNativeOrderInsideTheArrayOnly) {
    static_assert(std::endian::native == std::endian::little, "the target is little-endian");
    std::array<std::uint8_t, 8> bytes{9, 9, 9, 9, 9, 9, 9, 9};
    BitArrayExtension::toBytes(0x01020304, bytes, 2);
    // The least significant byte comes first: 4 lands at index 2 and 1 at index 5.
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 8>{9, 9, 4, 3, 2, 1, 9, 9}));

    BitArrayExtension::toBytes(-1, bytes, 4);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 8>{9, 9, 4, 3, 0xFF, 0xFF, 0xFF, 0xFF}));

    const auto before = bytes;
    // Four bytes fit in eight at offsets 0 to 4. Offset 5 runs one byte over, and INT32_MAX would
    // overflow a signed sum of offset and 4.
    for (const std::int32_t offset : {5, 8, -1, INT32_MAX}) {
        EXPECT_THROW(BitArrayExtension::toBytes(0x01020304, bytes, offset), LumEngine::IndexOutOfRangeException)
            << offset;
        EXPECT_EQ(bytes, before) << offset;
    }
}

}  // namespace
