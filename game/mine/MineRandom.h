#pragma once

#include <cstdint>

namespace Brask::Quarvel {

// The game's one source of chance (spawn delays, skill rolls, draws and
// hires): PCG32, so a seed gives the same run on every machine. One per
// program, seeded once at start-up. Main thread only.
class MineRandom {
public:
    static constexpr std::uint64_t kDefaultSeed = 0x853c49e6748fea9bULL;

    [[nodiscard]] static MineRandom& instance();
    // Test only: back to the default seed.
    static void resetForTests();

    explicit MineRandom(std::uint64_t seed = kDefaultSeed) { reseed(seed); }

    void reseed(std::uint64_t seed);
    [[nodiscard]] std::uint32_t nextUInt();
    // Uniform in [0, 1], both ends included.
    [[nodiscard]] float value();
    // Uniform in [0, n), unbiased; 0 when n is 0.
    [[nodiscard]] std::uint32_t index(std::uint32_t n);
    // Uniform in [min, max].
    [[nodiscard]] float range(float min, float max) { return min + (max - min) * value(); }

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

}  // namespace Brask::Quarvel
