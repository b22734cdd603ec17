#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "game/profile/inventory/ChestTier.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "platform/Guid.h"

namespace Brask::Quarvel {

// What the inventory asks of the layers above the profile: the chests (the
// screens'), the tower templates (the mine's) and the invasion regions (the
// modes'). Each member is a seam with its callee's contract; the program's
// wiring installs every one. One per program. Main thread only.
struct InventoryNeighbours {
    [[nodiscard]] static InventoryNeighbours& instance();
    // Test only: every seam empty again, as in a fresh program.
    static void resetForTests();

    // ChestController `AddChest` (tier, count).
    std::function<void(ChestTier, std::int32_t)> addChest;
    // Loads a newly collected tower's templates into their pools (the tower
    // character, its projectile and its menu model) unless pools exist.
    std::function<void(const TowerInfo&)> preloadTower;
    // InvasionController `regionRecordSet`: each region's index and its
    // towers, in the set's order.
    std::function<std::vector<std::pair<std::int32_t, std::vector<Platform::Guid>>>()> invasionRegionTowers;
};

}  // namespace Brask::Quarvel
