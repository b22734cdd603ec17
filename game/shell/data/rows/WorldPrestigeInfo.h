/*
 * Declares the record of one prestige level and the manager that keys it by prestigeLevel. The
 * price is an mpz_class without an upper bound, while both factors are 32-bit whole numbers.
 */
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "game/shell/data/GameTable.h"

namespace Brask::Quarvel {

// One prestige level: its price and its two lasting factors.
struct WorldPrestigeInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.WorldPrestigeInfo";

    std::int32_t prestigeLevel = 0;
    mpz_class softCurrencyCost;
    std::int32_t prestigeRewardMultiplier = 0;
    std::int32_t prestigeTowerDmgMultiplier = 0;

    friend bool operator==(const WorldPrestigeInfo&, const WorldPrestigeInfo&) = default;
};
LUM_RECORD(WorldPrestigeInfo, WorldPrestigeInfo::fullName, kGameLibrary, prestigeLevel, softCurrencyCost,
           prestigeRewardMultiplier, prestigeTowerDmgMultiplier)

// The prestige table, by prestige level.
class PrestigeInfoManager : public GameTable<PrestigeInfoManager, &WorldPrestigeInfo::prestigeLevel, Recalculate::No> {
public:
    // The manager's name and prefix lack the "World" that the record's name has; the texts differ
    // on purpose of lookup, so neither can be derived from the other.
    static constexpr std::string_view fullName = "Brask.Quarvel.PrestigeInfoManager";
    static constexpr std::string_view prefix = "PrestigeInfo";
};

}  // namespace Brask::Quarvel
