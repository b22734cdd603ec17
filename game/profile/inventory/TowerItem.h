#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/profile/inventory/CharacterItem.h"

namespace Brask::Quarvel {

// An owned tower: its tower type (the `TowerInfo` row `id`) and its level,
// from 1 to the level count of its rarity.
class TowerItem final : public CharacterItem {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.TowerItem";

    // For the save reader only.
    TowerItem() = default;
    // Level 1, skill never started, `order` the inventory's tower count.
    TowerItem(Platform::Guid itemID, std::string towerID);

    [[nodiscard]] InventoryItemType type() const override { return InventoryItemType::Tower; }
    [[nodiscard]] std::shared_ptr<InventoryItem> clone() const override { return std::make_shared<TowerItem>(*this); }

    // The row's values. Throw KeyNotFoundException when the tower table has
    // no row for `id`.
    [[nodiscard]] std::int32_t skillDuration() const override;
    // The row's cool-down times the room buff of tower cool-down, in single
    // precision, to the nearest integer (halves to even).
    [[nodiscard]] std::int32_t cooldownDuration() const override;
    [[nodiscard]] std::int32_t rarity() const override;
    // The number of towers in the inventory now.
    [[nodiscard]] std::int32_t getNextOrder() const override;

    // Whether the inventory has this tower on a floor of any world.
    [[nodiscard]] bool isSetToFloor() const;
    // The row of the first floor it stands on, 0 for none.
    [[nodiscard]] std::int32_t floor() const;
    // Whether it is assigned to an invasion region.
    [[nodiscard]] bool isSetToRegion() const;
    [[nodiscard]] bool isBusy() const { return isSetToFloor() || isSetToRegion(); }

    // "This tower GUID: {0}, tower id: {1}, level: {2}, rarity: {3}".
    [[nodiscard]] std::string toString() const;

    std::int32_t level = 1;
};

LUM_RECORD(TowerItem, TowerItem::fullName, kGameLibrary, itemID, id, lastSkillInvokedTime, lastCooldownStartTime,
           order, level)

using TowerItemPtr = std::shared_ptr<const TowerItem>;

}  // namespace Brask::Quarvel
