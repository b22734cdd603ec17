/*
 * Combines a floor row with the world, weapon, prestige and referral factors. Construction only
 * stores the row; the multiplied fields are meaningful after Initialize, which can be called again
 * to recompute them from the current inputs.
 */
#include "game/mine/adjusted/AdjustedMonsterRowInfo.h"

#include "framework/foundation/IntMath.h"
#include "game/mine/adjusted/AdjustedInputs.h"
#include "game/profile/RequiredRow.h"

namespace Brask::Quarvel {

AdjustedMonsterRowInfo::AdjustedMonsterRowInfo(MonsterRowInfoManager::Row row) : monsterRowInfo(std::move(row)) {
    if (!monsterRowInfo) throw LumEngine::ArgumentNullException("An adjusted floor row needs its row");
}

AdjustedMonsterRowInfo::AdjustedMonsterRowInfo(std::int32_t row)
    : AdjustedMonsterRowInfo(requiredRow<MonsterRowInfoManager>(row)) {}

void AdjustedMonsterRowInfo::Initialize(const std::string& mapID) {
    const auto world = AdjustedInputs::worldRow(mapID);
    const MonsterRowInfo& base = *monsterRowInfo;
    const AdjustedInputs& inputs = AdjustedInputs::instance();
    rowSoftCurrencyCostMultiplier = base.rowSoftCurrencyCostMultiplier * world->rowSoftCurrencyCostMultiplier;
    // Uses the member set just above, not the base multiplier, so the order matters: row factor 3
    // and world factor 2 give 6, and a base cost of 10 becomes 60.
    softCurrencyCost = base.softCurrencyCost * rowSoftCurrencyCostMultiplier;
    hardCurrencyCost = base.hardCurrencyCost;
    blockageSoftCurrencyCost = base.blockageSoftCurrencyCost * world->rockBlockedLevelCostMultiplier;
    monsterHealth = base.monsterHealth * world->monsterHealthMultiplier;
    // The count stays a 32-bit integer, and an overflow wraps round instead of being undefined as
    // in a plain signed product.
    monsterIncreaseMultiplier =
        LumEngine::IntMath::wrapMul(base.monsterIncreaseMultiplier, world->monsterCountMultiplier);
    // The referral function must be installed before this runs, as calling an empty std::function
    // throws. The product stays a BigIntFloat to keep its fraction.
    monsterRewardIncreaseMultiplier =
        BigIntFloat(base.monsterRewardIncreaseMultiplier) * BigIntFloat(world->monsterRewardMultiplier) *
        BigIntFloat(AdjustedInputs::weaponMultiplier(WeaponType::MineWeapon)) *
        BigIntFloat(AdjustedInputs::prestigeRow()->prestigeRewardMultiplier) * BigIntFloat(inputs.referralMultiplier());
}

}  // namespace Brask::Quarvel
