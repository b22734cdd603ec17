/*
 * Combines raw table rows with the multipliers of the world and of the player's prestige level
 * into the plain numbers a fight uses. Both public functions look their rows up afresh on each
 * call and return values, so a result does not follow a later prestige change. A missing floor,
 * world or rarity row throws, while a missing prestige row simply counts as a factor of 1.
 */
#include "game/mine/MineNumbers.h"

#include "framework/foundation/LumException.h"
#include "game/profile/UserProfileController.h"
#include "game/shell/data/rows/MonsterRowInfo.h"
#include "game/shell/data/rows/TowerLevelInfo.h"
#include "game/shell/data/rows/WorldInfo.h"
#include "game/shell/data/rows/WorldPrestigeInfo.h"

namespace Brask::Quarvel {

namespace {

// Turns a failed table lookup into an exception, so callers can use the returned row without
// testing it.
template <class Manager, class Key>
[[nodiscard]] typename Manager::Row requireRow(const Key& key) {
    typename Manager::Row row;
    if (!Manager::instance()->tryGetValue(key, row))
        throw LumEngine::KeyNotFoundException(std::string(Manager::fullName) + " has no row for the key");
    return row;
}

// The lookup result is deliberately dropped: callers test the row itself and use 1 when it is
// null.
[[nodiscard]] std::shared_ptr<const WorldPrestigeInfo> prestigeRow() {
    typename PrestigeInfoManager::Row row;
    static_cast<void>(PrestigeInfoManager::instance()->tryGetValue(UserProfileController::instance().GetPrestigeLevel(), row));
    return row;
}

}  // namespace

FloorRowNumbers adjustedFloorRow(std::int32_t row, const std::string& mapID) {
    const auto base = requireRow<MonsterRowInfoManager>(row);
    const auto world = requireRow<WorldInfoManager>(mapID);
    const auto prestige = prestigeRow();
    FloorRowNumbers numbers;
    numbers.row = base->row;
    numbers.monsterHealth = base->monsterHealth * world->monsterHealthMultiplier;
    numbers.monsterIncreaseMultiplier = base->monsterIncreaseMultiplier * world->monsterCountMultiplier;
    // The three factors are multiplied as BigIntFloat, not as machine numbers. Base 2, world 3 and
    // prestige 4 give 24; without a prestige row the result is 6.
    numbers.monsterRewardIncreaseMultiplier = BigIntFloat(base->monsterRewardIncreaseMultiplier) *
                                              BigIntFloat(world->monsterRewardMultiplier) *
                                              BigIntFloat(prestige ? prestige->prestigeRewardMultiplier : 1);
    // Speed and distance are taken straight from the table; neither world nor prestige scales
    // them.
    numbers.walkingSpeed = base->walkingSpeed;
    numbers.distance = base->distance;
    return numbers;
}

TowerLevelNumbers adjustedTowerLevel(std::int32_t rarity, std::int32_t level) {
    const auto table = requireRow<TowerLevelInfoManager>(rarity);
    // Levels count from 1 while the list counts from 0, so level 1 reads entry 0 and the last
    // valid level equals the list size. Without the lower bound, level 0 would wrap to a huge
    // index below.
    if (level < 1 || static_cast<std::size_t>(level) > table->list.size())
        throw LumEngine::KeyNotFoundException("The given key '" + std::to_string(level) +
                                              "' was not present in the dictionary.");
    const auto& info = table->list[static_cast<std::size_t>(level - 1)];
    const auto prestige = prestigeRow();
    TowerLevelNumbers numbers;
    numbers.damageMultiplier =
        BigIntFloat(info.damageMultiplier) * BigIntFloat(prestige ? prestige->prestigeTowerDmgMultiplier : 1);
    // The table splits this factor into two columns that are added, not multiplied: 2 and 0.5 make
    // 2.5. Prestige affects only the damage factor.
    numbers.rewardMultiplier = BigIntFloat(info.rewardMultiplierInt) + BigIntFloat(info.rewardMultiplierFloat);
    return numbers;
}

}  // namespace Brask::Quarvel
