/*
 * Makes random version-4 GUIDs by filling 16 bytes from two 64-bit draws of one shared generator
 * and then stamping the fixed bits.
 */
#include "game/profile/inventory/ItemIdGenerator.h"

#include <random>

namespace Brask::Quarvel {
namespace {

// splitmix64: small, fast and good enough for ids that only need to differ.
struct SplitMix64 {
    std::uint64_t state;

    std::uint64_t next() noexcept {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
};

SplitMix64& generator() {
    // Seeded on first use; two random_device draws fill the high and low halves of the state.
    static SplitMix64 instance{(static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}()};
    return instance;
}

}  // namespace

Platform::Guid ItemIdGenerator::newItemID() {
    Platform::Guid::Bytes bytes{};
    for (std::size_t half = 0; half < 2; ++half) {
        std::uint64_t bits = generator().next();
        // Takes the lowest byte first.
        for (std::size_t i = 0; i < 8; ++i, bits >>= 8) bytes[half * 8 + i] = static_cast<std::uint8_t>(bits);
    }
    // Keeps the low four bits, so 0xAB becomes 0x4B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Platform::Guid(bytes);
}

// Replaces the shared state, so later ids repeat for the same seed.
void ItemIdGenerator::seedForTests(std::uint64_t seed) noexcept { generator().state = seed; }

}  // namespace Brask::Quarvel
