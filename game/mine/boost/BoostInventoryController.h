#pragma once

#include <cstdint>

#include <gmpxx.h>

#include "game/profile/inventory/BoostInventoryItem.h"

namespace Brask::Quarvel {

// Uses boost and instant-cash items and values instant cash. Main thread only.
class BoostInventoryController {
public:
    [[nodiscard]] static BoostInventoryController& instance();

    // Takes one unit of the stack, then activates the boost or pays the
    // instant cash into the active soft currency. An empty stack does
    // nothing; an id that does not parse uses the unit up (with the parser's
    // warning) and gives nothing.
    void UseItem(const BoostInventoryItem& item) const;

    // What the game earns idle in that many minutes, boosts and lasting
    // multipliers included, decimals cut; 0 while no rate is known.
    [[nodiscard]] static mpz_class CalculateInstantCash(std::int32_t minutes);
};

}  // namespace Brask::Quarvel
