#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/shell/data/rows/WeaponInfo.h"
#include "game/shell/numbers/BigIntFloat.h"

namespace Brask::Quarvel {

// What the profile asks of parts of the game built above it: the weapon
// collection and the idle income. Each member defaults to
// what a player who owns nothing and earns nothing idle would see; the code
// that builds the neighbour installs the real call. One per program. Main
// thread only.
struct ProfileNeighbours {
    [[nodiscard]] static ProfileNeighbours& instance();
    // Test only: every member back to its default.
    static void resetForTests();

    // WeaponsController: the ids of the owned weapons of a kind, in the
    // collection's order.
    std::function<std::vector<std::string>(WeaponType)> ownedWeaponIds = [](WeaponType) {
        return std::vector<std::string>{};
    };
    // IdleCashController: `GetAllWorldIdleCashRate` (per second) and
    // `sumIdleCash` (recompute every world's idle income).
    std::function<BigIntFloat()> allWorldIdleCashRate = [] { return BigIntFloat::Zero(); };
    std::function<void()> sumIdleCash = [] {};
};

}  // namespace Brask::Quarvel
