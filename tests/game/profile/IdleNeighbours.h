#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmpxx.h>

#include "game/profile/ProfileNeighbours.h"
#include "game/profile/inventory/InventoryNeighbours.h"
#include "game/profile/received/ReceivedItemsNeighbours.h"

namespace ProfileTest {

// What the profile asks of the layers above it, answered as a game without
// them would: the player owns no weapons and earns nothing idle, no
// expedition is drawn, no chest arrives, no tower template loads, no
// invasion region holds towers, a boost used does nothing and instant cash
// is worth 0. For the tests and benchmarks that run the profile without the
// program's wiring; a test that watches one of these calls installs its own
// after this.
inline void installIdleNeighbours() {
    using namespace Brask::Quarvel;
    ProfileNeighbours::resetForTests();
    ProfileNeighbours& profile = ProfileNeighbours::instance();
    profile.ownedWeapons = [](WeaponType) { return std::vector<WeaponItemPtr>{}; };
    profile.allWorldIdleCashRate = [] { return BigIntFloat::Zero(); };
    profile.idleCashOfWorld = [](const std::string&) { return std::optional<BigIntFloat>{}; };
    profile.sumIdleCash = [] {};
    profile.spawnExpedition = [] {};

    InventoryNeighbours::resetForTests();
    InventoryNeighbours& inventory = InventoryNeighbours::instance();
    inventory.addChest = [](ChestTier, std::int32_t) {};
    inventory.preloadTower = [](const TowerInfo&) {};
    inventory.invasionRegionTowers = [] { return std::vector<std::pair<std::int32_t, std::vector<Platform::Guid>>>{}; };

    ReceivedItemsNeighbours::resetForTests();
    ReceivedItemsNeighbours& received = ReceivedItemsNeighbours::instance();
    received.useItem = [](const BoostInventoryItemPtr&) {};
    received.calculateInstantCash = [](std::int32_t) { return mpz_class(0); };
}

}  // namespace ProfileTest
