#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <gmpxx.h>

#include "game/profile/inventory/BoostInventoryItem.h"

namespace Brask::Quarvel {

// What the received-items popup and the reward lines ask of the boost
// controller built above the profile. The icons default to the boost icon
// table; using an item defaults to using nothing and instant cash to 0,
// as a game without that controller would. The code that builds the
// controller installs the real calls. One per program. Main thread only.
struct ReceivedItemsNeighbours {
    [[nodiscard]] static ReceivedItemsNeighbours& instance();
    // Test only: every member back to its default.
    static void resetForTests();

    // BoostInfoManager `getSpriteName` (multiplier) and
    // InstantCashInfoManager `getSpriteName`.
    std::function<std::string(std::int32_t multiplier)> boostSpriteName = [](std::int32_t multiplier) {
        if (multiplier >= 50) return std::string("buff_4");
        if (multiplier >= 10) return std::string("buff_5");
        if (multiplier >= 5) return std::string("buff_6");
        return std::string("buff_8");
    };
    std::function<std::string()> instantCashSpriteName = [] { return std::string("buff_3"); };
    // BoostInventoryController `UseItem`: one unit of the stack used.
    std::function<void(const BoostInventoryItemPtr&)> useItem = [](const BoostInventoryItemPtr&) {};
    // BoostInventoryController `CalculateInstantCash` (minutes).
    std::function<mpz_class(std::int32_t minutes)> calculateInstantCash = [](std::int32_t) { return mpz_class(0); };
};

}  // namespace Brask::Quarvel
