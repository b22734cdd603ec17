/*
 * Generates random numbers from a 64-bit state that each draw advances. Every other kind of draw
 * is built on nextUInt, so adding or removing one call shifts all later results of a seeded run.
 */
#include "game/mine/MineRandom.h"

#include <memory>

#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

MineRandom& MineRandom::instance() {
    return *LazySingleton<MineRandom>::get([] { return std::make_unique<MineRandom>(); });
}

void MineRandom::resetForTests() { LazySingleton<MineRandom>::reset(); }

void MineRandom::reseed(std::uint64_t seed) {
    state_ = 0;
    // The increment has to be odd for the generator to run through its full period, hence the low
    // bit.
    increment_ = (seed << 1u) | 1u;
    static_cast<void>(nextUInt());
    state_ += seed;
    static_cast<void>(nextUInt());
}

std::uint32_t MineRandom::nextUInt() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns a left shift of 32, undefined for this type, into 0 when the rotation is 0.
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

std::uint32_t MineRandom::index(std::uint32_t n) {
    if (n == 0) return 0;
    // Rejects the top partial block so every index is equally likely.
    const std::uint32_t threshold = (0u - n) % n;
    // For n = 10 the threshold is 6: draws 0 to 5 are thrown away, leaving 4294967290 values,
    // exactly divisible by 10. One call may therefore use several draws.
    std::uint32_t draw = nextUInt();
    while (draw < threshold) draw = nextUInt();
    return draw % n;
}

// Dividing by the largest draw makes 1 reachable, so scaling this by n can yield n itself; index()
// stays below n.
float MineRandom::value() { return static_cast<float>(static_cast<double>(nextUInt()) / 4294967295.0); }

}  // namespace Brask::Quarvel
