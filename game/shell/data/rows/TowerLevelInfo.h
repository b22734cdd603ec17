/*
 * Declares the level data of towers as a two-step lookup: the manager keys its entries by rarity,
 * and each entry carries a list of rows, one per level. Amounts that can outgrow 32 bits are GMP
 * integers, the rest plain numbers.
 */
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/data/GameTable.h"

namespace Brask::Quarvel {

// One tower level of a rarity.
struct TowerLevelInfoRow {
    static constexpr std::string_view fullName = "Brask.Quarvel.TowerLevelInfoRow";

    std::int32_t level = 0;
    // An mpz_class starts at 0 by its own constructor, so only the built-in number fields need an
    // initializer.
    mpz_class damageMultiplier;
    mpz_class softCurrencyCost;
    std::int32_t hardCurrencyCost = 0;
    std::int32_t hardCurrencyPayout = 0;
    mpz_class rewardMultiplierInt;
    float rewardMultiplierFloat = 0;

    friend bool operator==(const TowerLevelInfoRow&, const TowerLevelInfoRow&) = default;
};
LUM_RECORD(TowerLevelInfoRow, TowerLevelInfoRow::fullName, kGameLibrary, level, damageMultiplier, softCurrencyCost,
           hardCurrencyCost, hardCurrencyPayout, rewardMultiplierInt, rewardMultiplierFloat)

// The levels of one tower rarity; entry i holds level i + 1.
struct TowerLevelInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.TowerLevelInfo";

    std::int32_t rarity = 0;
    // A level is looked up by position, not by searching: level 5 is list[4], so the rows must be
    // in level order without gaps.
    std::vector<TowerLevelInfoRow> list;

    friend bool operator==(const TowerLevelInfo&, const TowerLevelInfo&) = default;
};
LUM_RECORD(TowerLevelInfo, TowerLevelInfo::fullName, kGameLibrary, rarity, list)

// The tower level table, by rarity.
class TowerLevelInfoManager : public GameTable<TowerLevelInfoManager, &TowerLevelInfo::rarity, Recalculate::No> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.TowerLevelInfoManager";
    static constexpr std::string_view prefix = "TowerLevelInfo";
};

}  // namespace Brask::Quarvel
