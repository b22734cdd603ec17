#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/profile/inventory/CharacterItem.h"
#include "game/shell/data/rows/ManagerRows.h"

namespace Brask::Quarvel {

// An owned manager of a station: its table row `id` and its timed skill.
template <ManagerStation station>
class ManagerItem final : public CharacterItem {
public:
    static constexpr std::string_view fullName =
        station == ManagerStation::Elevator ? "Brask.Quarvel.ElevatorManagerItem" : "Brask.Quarvel.BankManagerItem";

    // For the save reader only.
    ManagerItem() = default;
    // Skill never started, `order` the number of such managers owned now.
    ManagerItem(Platform::Guid itemID, std::string managerID);

    [[nodiscard]] InventoryItemType type() const override {
        return station == ManagerStation::Elevator ? InventoryItemType::ElevatorManager
                                                   : InventoryItemType::BankManager;
    }
    [[nodiscard]] std::shared_ptr<InventoryItem> clone() const override {
        return std::make_shared<ManagerItem>(*this);
    }

    // The row's `time`, `cooldown` and `rarity`. Throw KeyNotFoundException
    // when the station's manager table has no row for `id`.
    [[nodiscard]] std::int32_t skillDuration() const override;
    [[nodiscard]] std::int32_t cooldownDuration() const override;
    [[nodiscard]] std::int32_t rarity() const override;
    [[nodiscard]] std::int32_t getNextOrder() const override;

    // Whether any world's station record (the elevator's for an elevator
    // manager, the bank's for a bank manager) names this item.
    [[nodiscard]] bool isAssigned() const;
    [[nodiscard]] bool isSetToWarehouse() const
        requires(station == ManagerStation::Elevator)
    {
        return isAssigned();
    }
    [[nodiscard]] bool isSetToBank() const
        requires(station == ManagerStation::Bank)
    {
        return isAssigned();
    }
};

extern template class ManagerItem<ManagerStation::Elevator>;
extern template class ManagerItem<ManagerStation::Bank>;

using ElevatorManagerItem = ManagerItem<ManagerStation::Elevator>;
using BankManagerItem = ManagerItem<ManagerStation::Bank>;

LUM_RECORD(ElevatorManagerItem, ElevatorManagerItem::fullName, kGameLibrary, itemID, id, lastSkillInvokedTime,
           lastCooldownStartTime, order)
LUM_RECORD(BankManagerItem, BankManagerItem::fullName, kGameLibrary, itemID, id, lastSkillInvokedTime,
           lastCooldownStartTime, order)

using ElevatorManagerItemPtr = std::shared_ptr<const ElevatorManagerItem>;
using BankManagerItemPtr = std::shared_ptr<const BankManagerItem>;

}  // namespace Brask::Quarvel
