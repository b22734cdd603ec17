/*
 * Declares the per-world record and the manager that keys it by the text worldID. A record mixes
 * three kinds of number: mpz_class for factors and prices of unbounded size, one float, and one
 * 32-bit count factor.
 */
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "game/shell/data/GameTable.h"

namespace Brask::Quarvel {

// One world: its price on the map, its currency and its economy's factors.
struct WorldInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.WorldInfo";

    std::string worldID;
    // The mpz_class factors start at 0, not 1: one that is left unset turns a product into 0
    // instead of leaving it unchanged.
    mpz_class rowSoftCurrencyCostMultiplier;
    // The only factor here that can hold a fraction, such as 1.5; the mpz_class ones are whole
    // numbers.
    float rowHardCurrencyCostMultiplier = 0;
    mpz_class rockBlockedLevelCostMultiplier;
    mpz_class unlockWorldCostOnMap;
    std::int32_t monsterCountMultiplier = 0;
    mpz_class monsterHealthMultiplier;
    mpz_class monsterRewardMultiplier;
    std::string currency;
    mpz_class elevatorSoftCostMultiplier;
    mpz_class elevatorLoadMultiplier;
    mpz_class elevatorLoadingSpeedMultiplier;
    mpz_class bankSoftCostMultiplier;
    mpz_class loadPerTruckMultiplier;
    mpz_class truckLoadingSpeedMultiplier;

    // Compares the float exactly, without a tolerance.
    friend bool operator==(const WorldInfo&, const WorldInfo&) = default;
};
LUM_RECORD(WorldInfo, WorldInfo::fullName, kGameLibrary, worldID, rowSoftCurrencyCostMultiplier,
           rowHardCurrencyCostMultiplier, rockBlockedLevelCostMultiplier, unlockWorldCostOnMap,
           monsterCountMultiplier, monsterHealthMultiplier, monsterRewardMultiplier, currency,
           elevatorSoftCostMultiplier, elevatorLoadMultiplier, elevatorLoadingSpeedMultiplier,
           bankSoftCostMultiplier, loadPerTruckMultiplier, truckLoadingSpeedMultiplier)

// The world table, by world id.
class WorldInfoManager : public GameTable<WorldInfoManager, &WorldInfo::worldID, Recalculate::No> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.WorldInfoManager";
    static constexpr std::string_view prefix = "WorldInfo";
};

}  // namespace Brask::Quarvel
