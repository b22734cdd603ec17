#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/profile/inventory/ChestTier.h"
#include "game/shell/data/rows/IAPRewardType.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "platform/Guid.h"

namespace Brask::Quarvel {

// What the inventory asks of parts of the game built above it or later. Each
// member defaults to doing nothing (or to a game without invasion regions);
// the code that builds the neighbour installs the real call. One per
// program. Main thread only.
struct InventoryNeighbours {
    [[nodiscard]] static InventoryNeighbours& instance();
    // Test only: every member back to its default.
    static void resetForTests();

    // ConfirmReceiveInventoryPopupUIPanel `Enqueue` (reward id, type, amount,
    // sprite name, display name): one line of the received-items popup.
    std::function<void(const std::string&, IAPRewardType, std::int32_t, const std::string&, const std::string&)>
        enqueueReceivedItem = [](const std::string&, IAPRewardType, std::int32_t, const std::string&,
                                 const std::string&) {};
    // ChestController `AddChest` (tier, count).
    std::function<void(ChestTier, std::int32_t)> addChest = [](ChestTier, std::int32_t) {};
    // NotifyController: turns a red-dot flag on by name.
    std::function<void(const std::string&)> activateNotifier = [](const std::string&) {};
    // Loads a newly collected tower's templates into their pools (the tower
    // character, its projectile and its menu model) unless pools exist.
    std::function<void(const TowerInfo&)> preloadTower = [](const TowerInfo&) {};
    // InvasionController `regionRecordSet`: each region's index and its
    // towers, in the set's order.
    std::function<std::vector<std::pair<std::int32_t, std::vector<Platform::Guid>>>()> invasionRegionTowers = [] {
        return std::vector<std::pair<std::int32_t, std::vector<Platform::Guid>>>{};
    };
};

}  // namespace Brask::Quarvel
