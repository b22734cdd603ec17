#include "game/mine/towers/TowerDps.h"

#include "game/mine/adjusted/AdjustedTowerLevelInfo.h"

namespace Brask::Quarvel {

BigIntFloat TowerDps::perSecond(const BigIntFloat& damage, float attackSpeed) {
    // Not `> 0` on a NaN either: such a row divides by nothing.
    if (!(attackSpeed > 0.0F)) return damage;
    return damage / BigIntFloat(attackSpeed);
}

BigIntFloat TowerDps::atLevel(const TowerInfo& info, std::int32_t level) {
    const auto row = AdjustedTowerLevelInfo::GetAdjustedTowerLevelInfo(info.rarity, level);
    return perSecond(BigIntFloat(info.attackDamage) * row->damageMultiplier, info.attackSpeed);
}

}  // namespace Brask::Quarvel
