/*
 * Supplies the factors that adjusted rows multiply by, asking the profile, weapon and game
 * controllers anew on each call. Nothing is cached here except the installed referral function,
 * which lives in the single instance.
 */
#include "game/mine/adjusted/AdjustedInputs.h"

#include <memory>

#include "game/mine/weapons/WeaponsController.h"
#include "game/profile/RequiredRow.h"
#include "game/profile/UserProfileController.h"
#include "game/shell/LazySingleton.h"
#include "game/shell/flow/GameForShell.h"

namespace Brask::Quarvel {

AdjustedInputs& AdjustedInputs::instance() {
    return *LazySingleton<AdjustedInputs>::get([] { return std::make_unique<AdjustedInputs>(); });
}

void AdjustedInputs::resetForTests() { LazySingleton<AdjustedInputs>::reset(); }

WorldInfoManager::Row AdjustedInputs::worldRow(const std::string& mapID) {
    return requiredRow<WorldInfoManager>(mapID.empty() ? currentMapID() : mapID);
}

float AdjustedInputs::weaponMultiplier(WeaponType kind) {
    const WeaponItemPtr weapon = WeaponsController::instance().GetActiveWeapon(kind);
    // The neutral factor keeps the product unchanged; 0 would wipe out the loads and damage it is
    // multiplied into.
    return weapon ? weapon->multiplier : 1.0F;
}

std::string AdjustedInputs::currentMapID() { return GameForShell::instance().currentMapId(); }

// The buff is looked up by the enum's number, so renumbering RoomBuffType changes what is asked
// for.
float AdjustedInputs::roomBuff(RoomBuffType buffType) {
    return UserProfileController::instance().SpaceshipRoomBuffMultiplier(static_cast<std::int32_t>(buffType));
}

PrestigeInfoManager::Row AdjustedInputs::prestigeRow() {
    return requiredRow<PrestigeInfoManager>(UserProfileController::instance().GetPrestigeLevel());
}

}  // namespace Brask::Quarvel
