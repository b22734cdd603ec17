#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <gmpxx.h>

#include "game/profile/inventory/BoostInventoryItem.h"

namespace Brask::Quarvel {

// What the received-items popup and the reward lines ask of the mine's boost
// controller above the profile. Each member is a seam with its callee's
// contract; the program's wiring installs both. One per program. Main thread
// only.
struct ReceivedItemsNeighbours {
    [[nodiscard]] static ReceivedItemsNeighbours& instance();
    // Test only: every seam empty again, as in a fresh program.
    static void resetForTests();

    // BoostInventoryController `UseItem`: one unit of the stack used.
    std::function<void(const BoostInventoryItemPtr&)> useItem;
    // BoostInventoryController `CalculateInstantCash` (minutes).
    std::function<mpz_class(std::int32_t minutes)> calculateInstantCash;
};

}  // namespace Brask::Quarvel
