#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/profile/weapons/WeaponItem.h"
#include "game/shell/data/rows/WeaponInfo.h"
#include "game/shell/numbers/BigIntFloat.h"

namespace Brask::Quarvel {

// What the profile asks of parts of the game built above it: the weapon
// collection, the idle income and the expeditions. Each member defaults to
// what a player who owns nothing and earns nothing idle would see; the code
// that builds the neighbour installs the real call. One per program. Main
// thread only.
struct ProfileNeighbours {
    [[nodiscard]] static ProfileNeighbours& instance();
    // Test only: every member back to its default.
    static void resetForTests();

    // WeaponsController: the owned weapons of a kind, in the collection's order.
    std::function<std::vector<WeaponItemPtr>(WeaponType)> ownedWeapons = [](WeaponType) {
        return std::vector<WeaponItemPtr>{};
    };
    // IdleCashController: `GetAllWorldIdleCashRate` (per second), a world's
    // entry of `idleCashOfEachWorld` (none when it holds none) and
    // `sumIdleCash` (recompute every world's idle income).
    std::function<BigIntFloat()> allWorldIdleCashRate = [] { return BigIntFloat::Zero(); };
    std::function<std::optional<BigIntFloat>(const std::string& worldID)> idleCashOfWorld = [](const std::string&) {
        return std::optional<BigIntFloat>{};
    };
    std::function<void()> sumIdleCash = [] {};
    // ExpeditionController `spawnExpedition`: draws a new player's expeditions.
    std::function<void()> spawnExpedition = [] {};
};

}  // namespace Brask::Quarvel
