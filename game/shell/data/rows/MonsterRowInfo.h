/*
 * Defines one row per floor row of the mine and the table keyed by row number. Costs in soft
 * currency, monster health and two of the multipliers are GMP integers; hard-currency costs,
 * distances and times are 32-bit.
 */
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "game/shell/data/GameTable.h"

namespace Brask::Quarvel {

// One floor row of the mine: its price, its monsters and its rock.
struct MonsterRowInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.MonsterRowInfo";

    std::int32_t row = 0;
    mpz_class softCurrencyCost;
    std::int32_t hardCurrencyCost = 0;
    // This multiplier is a whole number: 2 can be stored, 1.5 cannot. It starts at 0 and not at 1,
    // so a product with an unset multiplier is 0.
    mpz_class rowSoftCurrencyCostMultiplier;
    mpz_class revivealSoftCurrencyCost;
    std::int32_t revivealHardCurrencyCost = 0;
    mpz_class monsterHealth;
    mpz_class monsterRewardIncreaseMultiplier;
    std::int32_t walkingSpeed = 0;
    std::int32_t distance = 0;
    std::int32_t monsterIncreaseMultiplier = 0;
    // The blockage cost below is a separate field, so a row can carry a cost while this flag is
    // false; nothing here ties the two together.
    bool blockage = false;
    mpz_class blockageSoftCurrencyCost;
    std::int32_t softCurrencyUnlockTime = 0;
    std::int32_t unlockFastForwardCost = 0;

    friend bool operator==(const MonsterRowInfo&, const MonsterRowInfo&) = default;
};
LUM_RECORD(MonsterRowInfo, MonsterRowInfo::fullName, kGameLibrary, row, softCurrencyCost, hardCurrencyCost,
           rowSoftCurrencyCostMultiplier, revivealSoftCurrencyCost, revivealHardCurrencyCost, monsterHealth,
           monsterRewardIncreaseMultiplier, walkingSpeed, distance, monsterIncreaseMultiplier, blockage,
           blockageSoftCurrencyCost, softCurrencyUnlockTime, unlockFastForwardCost)

// The floor row table, by row.
class MonsterRowInfoManager : public GameTable<MonsterRowInfoManager, &MonsterRowInfo::row, Recalculate::No> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.MonsterRowInfoManager";
    static constexpr std::string_view prefix = "MonsterRowInfo";
};

}  // namespace Brask::Quarvel
