/*
 * Declares one flat record per prestige step and the manager that keys those records by the step
 * number.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/shell/data/GameTable.h"

namespace Brask::Quarvel {

// One tower prestige step.
struct TowerPrestiegeInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.TowerPrestiegeInfo";

    std::int32_t prestiege = 0;
    // Both costs are 32-bit and so end at 2147483647, unlike the mpz_class soft currency cost of a
    // tower level.
    std::int32_t softCurrencyCostAtLevel = 0;
    std::int32_t hardCurrencyCostAtLevel = 0;
    float damageMultiplier = 0;

    friend bool operator==(const TowerPrestiegeInfo&, const TowerPrestiegeInfo&) = default;
};
// The fields are listed by hand: a new one must be added here too, while the defaulted operator==
// takes it in by itself.
LUM_RECORD(TowerPrestiegeInfo, TowerPrestiegeInfo::fullName, kGameLibrary, prestiege, softCurrencyCostAtLevel,
           hardCurrencyCostAtLevel, damageMultiplier)

// The tower prestige table, by prestige step.
class TowerPrestiegeInfoManager : public GameTable<TowerPrestiegeInfoManager, &TowerPrestiegeInfo::prestiege> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.TowerPrestiegeInfoManager";
    static constexpr std::string_view prefix = "TowerPrestiegeInfo";
};

}  // namespace Brask::Quarvel
