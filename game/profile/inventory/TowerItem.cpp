/*
 * Answers questions about an owned tower from its table row, the room buffs and the inventory.
 * Placement is not stored in the item: floor and region are looked up by item id on each call.
 */
#include "game/profile/inventory/TowerItem.h"

#include <fmt/format.h>

#include "framework/foundation/IntMath.h"
#include "game/profile/RequiredRow.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/shell/data/rows/SpaceshipRoomInfo.h"
#include "game/shell/data/rows/TowerInfo.h"

namespace Brask::Quarvel {
namespace {

constexpr auto towerCoolDownReduction = static_cast<std::int32_t>(RoomBuffType::towerCoolDownReduction);

}  // namespace

TowerItem::TowerItem(Platform::Guid itemID, std::string towerID) : CharacterItem(itemID, std::move(towerID)) {
    // Counts the towers owned before this one is added, so the first gets 0.
    order = getNextOrder();
}

std::int32_t TowerItem::skillDuration() const { return requiredRow<TowerInfoManager>(id)->skillDuration; }

std::int32_t TowerItem::cooldownDuration() const {
    const float buff = UserProfileController::instance().SpaceshipRoomBuffMultiplier(towerCoolDownReduction);
    // A row value of 90 with a buff of 0.75 gives 67.5, which rounds to 68; 65 with 0.5 gives
    // 32.5, which rounds to 32.
    const float cooldown = static_cast<float>(requiredRow<TowerInfoManager>(id)->skillCooldown) * buff;
    return LumEngine::IntMath::truncateTo<std::int32_t>(LumEngine::IntMath::roundHalfEven(cooldown));
}

std::int32_t TowerItem::rarity() const { return requiredRow<TowerInfoManager>(id)->rarity; }

std::int32_t TowerItem::getNextOrder() const { return InventoryController::instance().towerSeq->count(); }

bool TowerItem::isSetToFloor() const { return InventoryController::instance().floorOfTower(itemID) != nullptr; }

std::int32_t TowerItem::floor() const {
    const auto record = InventoryController::instance().floorOfTower(itemID);
    return record ? record->row : 0;
}

bool TowerItem::isSetToRegion() const { return InventoryController::instance().towerRegionDict.contains(itemID); }

// Reads the rarity from the table, so it throws for an id without a row.
std::string TowerItem::toString() const {
    return fmt::format("This tower GUID: {0}, tower id: {1}, level: {2}, rarity: {3}", itemID.toString(), id, level,
                       rarity());
}

}  // namespace Brask::Quarvel
