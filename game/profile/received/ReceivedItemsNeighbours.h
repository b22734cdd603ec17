#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <gmpxx.h>

#include "game/profile/inventory/BoostInventoryItem.h"

namespace Brask::Quarvel {

// What the received-items popup and the reward lines ask of the boost
// controller built above the profile. Using an item defaults to using nothing and instant cash to 0,
// as a game without that controller would. The code that builds the
// controller installs the real calls. One per program. Main thread only.
struct ReceivedItemsNeighbours {
    [[nodiscard]] static ReceivedItemsNeighbours& instance();
    // Test only: every member back to its default.
    static void resetForTests();

    // BoostInventoryController `UseItem`: one unit of the stack used.
    std::function<void(const BoostInventoryItemPtr&)> useItem = [](const BoostInventoryItemPtr&) {};
    // BoostInventoryController `CalculateInstantCash` (minutes).
    std::function<mpz_class(std::int32_t minutes)> calculateInstantCash = [](std::int32_t) { return mpz_class(0); };
};

}  // namespace Brask::Quarvel
