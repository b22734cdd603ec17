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

// What the profile asks of the mine and the screens above it: the weapon
// collection and the idle income (the mine's), the expeditions (the
// screens'). Each member is a seam with its callee's contract; the program's
// wiring installs every one. One per program. Main thread only.
struct ProfileNeighbours {
    [[nodiscard]] static ProfileNeighbours& instance();
    // Test only: every seam empty again, as in a fresh program.
    static void resetForTests();

    // WeaponsController: the owned weapons of a kind, in the collection's order.
    std::function<std::vector<WeaponItemPtr>(WeaponType)> ownedWeapons;
    // IdleCashController: `GetAllWorldIdleCashRate` (per second), a world's
    // entry of `idleCashOfEachWorld` (none when it holds none) and
    // `sumIdleCash` (recompute every world's idle income).
    std::function<BigIntFloat()> allWorldIdleCashRate;
    std::function<std::optional<BigIntFloat>(const std::string& worldID)> idleCashOfWorld;
    std::function<void()> sumIdleCash;
    // ExpeditionController `spawnExpedition`: draws a new player's expeditions.
    std::function<void()> spawnExpedition;
};

}  // namespace Brask::Quarvel
