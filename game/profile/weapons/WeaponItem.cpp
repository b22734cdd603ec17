/*
 * Checks a weapon against the profile's equipped record and turns held copies into levels,
 * rereading the tables after each gain so that cost and multiplier fit the new level.
 */
#include "game/profile/weapons/WeaponItem.h"

#include <string>

#include "framework/foundation/LumException.h"
#include "game/profile/RequiredRow.h"
#include "game/profile/UserProfileController.h"
#include "game/shell/data/rows/WeaponLevelInfo.h"

namespace Brask::Quarvel {

bool WeaponItem::IsActive() const {
    RecordPtr<WeaponRecord> record;
    return UserProfileController::instance().weaponRecordSeq->tryGetContent(record) && record &&
           record->idOf(type()) == id;
}

void WeaponItem::UpdateLevelInfo() {
    tier = requiredRow<WeaponInfoManager>(id)->tier;
    const auto levels = requiredRow<WeaponLevelInfoManager>(tier);
    // Levels count from 1 and rows from 0: with six rows, level 6 reads index 5 and level 7
    // throws.
    if (level < 1 || static_cast<std::size_t>(level) > levels->list.size()) {
        throw LumEngine::IndexOutOfRangeException("weapon tier " + std::to_string(tier) + " has no level " +
                                                  std::to_string(level));
    }
    const WeaponLevelInfoRow& row = levels->list[static_cast<std::size_t>(level - 1)];
    numToLevelUp = row.numberToLevelUp;
    multiplier = row.multiplier;
}

bool WeaponItem::CheckAndUpgrade() {
    if (currentAmount < numToLevelUp) return false;
    if (level == MAX_LEVEL) {
        currentAmount = numToLevelUp;
        return false;
    }
    // One call gains at most one level: 12 copies at a cost of 5 leave 7. The old cost must be
    // subtracted before UpdateLevelInfo replaces it.
    ++level;
    currentAmount -= numToLevelUp;
    UpdateLevelInfo();
    return true;
}

}  // namespace Brask::Quarvel
