#pragma once

#include <cstdint>
#include <gmpxx.h>
#include <string>

#include "game/shell/data/rows/MonsterRowInfo.h"
#include "game/shell/numbers/BigIntFloat.h"

namespace Brask::Quarvel {

// A floor row of a world with the world's, the mine weapon's, the prestige
// and the referral multipliers applied. Not cached: each floor keeps its own
// and rebuilds it when an input changes.
class AdjustedMonsterRowInfo {
public:
    // Throws ArgumentNullException for no row.
    explicit AdjustedMonsterRowInfo(MonsterRowInfoManager::Row row);
    // The row of that floor row. Throws KeyNotFoundException when the table has none.
    explicit AdjustedMonsterRowInfo(std::int32_t row);

    // Computes the values for the world row of mapID (empty: the current
    // world). Throws KeyNotFoundException when a table lacks a row it needs.
    void Initialize(const std::string& mapID);

    MonsterRowInfoManager::Row monsterRowInfo;
    mpz_class softCurrencyCost;
    std::int32_t hardCurrencyCost = 0;
    mpz_class rowSoftCurrencyCostMultiplier;
    mpz_class monsterHealth;
    BigIntFloat monsterRewardIncreaseMultiplier;
    std::int32_t monsterIncreaseMultiplier = 0;
    mpz_class blockageSoftCurrencyCost;

    [[nodiscard]] std::int32_t row() const { return monsterRowInfo->row; }
    [[nodiscard]] const mpz_class& revivealSoftCurrencyCost() const { return monsterRowInfo->revivealSoftCurrencyCost; }
    [[nodiscard]] std::int32_t revivealHardCurrencyCost() const { return monsterRowInfo->revivealHardCurrencyCost; }
    [[nodiscard]] std::int32_t walkingSpeed() const { return monsterRowInfo->walkingSpeed; }
    [[nodiscard]] std::int32_t distance() const { return monsterRowInfo->distance; }
    [[nodiscard]] bool blockage() const { return monsterRowInfo->blockage; }
    [[nodiscard]] std::int32_t softCurrencyUnlockTime() const { return monsterRowInfo->softCurrencyUnlockTime; }
    [[nodiscard]] std::int32_t unlockFastForwardCost() const { return monsterRowInfo->unlockFastForwardCost; }
};

}  // namespace Brask::Quarvel
