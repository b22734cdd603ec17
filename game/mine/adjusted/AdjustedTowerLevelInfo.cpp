/*
 * Builds the damage and reward multipliers of a tower level and caches them by rarity and level.
 * The cache checks the level against the length of the rarity's list, then constructs the row on
 * first use. Built rows keep the prestige, room and weapon factors of that moment until the cache
 * is cleared.
 */
#include "game/mine/adjusted/AdjustedTowerLevelInfo.h"

#include "game/mine/adjusted/AdjustedInputs.h"
#include "game/profile/RequiredRow.h"

namespace Brask::Quarvel {
namespace {

AdjustedLevelCache<std::int32_t, AdjustedTowerLevelInfo>& cache() {
    static AdjustedLevelCache<std::int32_t, AdjustedTowerLevelInfo> allLevelDict;
    return allLevelDict;
}

const std::vector<TowerLevelInfoRow>& levelsOf(std::int32_t rarity) {
    return requiredRow<TowerLevelInfoManager>(rarity)->list;
}

// The level count of a rarity, read when the cache first meets it.
auto levelCountOf(std::int32_t rarity) {
    return [rarity] { return static_cast<std::int32_t>(levelsOf(rarity).size()); };
}

}  // namespace

AdjustedTowerLevelInfo::AdjustedTowerLevelInfo(std::int32_t rarity_, std::int32_t level) : rarity(rarity_) {
    const std::vector<TowerLevelInfoRow>& levels = levelsOf(rarity);
    // Levels count from 1 and the list from 0: level 3 reads index 2, and in a list of 50 both 0
    // and 51 throw. Testing for less than 1 first keeps a negative level from turning into a huge
    // unsigned number in the cast.
    if (level < 1 || static_cast<std::size_t>(level) > levels.size()) {
        throw LumEngine::KeyNotFoundException("Rarity " + LumEngine::toText(rarity) + " has no tower level " +
                                              LumEngine::toText(level));
    }
    info = levels[static_cast<std::size_t>(level - 1)];
    damageMultiplier = BigIntFloat(info.damageMultiplier) *
                       BigIntFloat(AdjustedInputs::prestigeRow()->prestigeTowerDmgMultiplier) *
                       BigIntFloat(AdjustedInputs::roomBuff(RoomBuffType::damageIncrease)) *
                       BigIntFloat(AdjustedInputs::weaponMultiplier(WeaponType::FloorWeapon));
    // The table splits the reward into a whole and a fractional part, which are added before the
    // buff applies: 12 and 0.5 with a buff of 2 give 25. Prestige and weapon do not enter here,
    // unlike for damage.
    rewardMultiplier = BigIntFloat(AdjustedInputs::roomBuff(RoomBuffType::towerRewardMultiplier)) *
                       (BigIntFloat(info.rewardMultiplierInt) + BigIntFloat(info.rewardMultiplierFloat));
}

const AdjustedTowerLevelInfo::Levels& AdjustedTowerLevelInfo::AllValues(std::int32_t rarity) {
    return cache().levels(rarity, levelCountOf(rarity));
}

// Asking for the count also lays out the rarity's empty slots, but builds no row.
std::int32_t AdjustedTowerLevelInfo::RarityCount(std::int32_t rarity) {
    return static_cast<std::int32_t>(AllValues(rarity).size());
}

AdjustedTowerLevelInfo::Ptr AdjustedTowerLevelInfo::GetAdjustedTowerLevelInfo(std::int32_t rarity,
                                                                             std::int32_t level) {
    return cache().get(rarity, level, levelCountOf(rarity),
                       [&] { return std::make_shared<const AdjustedTowerLevelInfo>(rarity, level); });
}

void AdjustedTowerLevelInfo::ClearAllAdjustedTowerLevelInfo() { cache().clear(); }

}  // namespace Brask::Quarvel
