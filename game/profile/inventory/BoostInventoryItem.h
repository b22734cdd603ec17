#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/profile/inventory/InventoryItem.h"

namespace Brask::Quarvel {

// A stack of boost or instant-cash items of one id. The stack stays when its
// count falls to 0.
class BoostInventoryItem final : public InventoryItem {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.BoostInventoryItem";

    // For the save reader only.
    BoostInventoryItem() = default;
    // A stack of kind BoostItem or InstantCash.
    BoostInventoryItem(Platform::Guid itemID, std::string stackID, InventoryItemType kind, std::int32_t quantity)
        : InventoryItem(itemID), serializedItemType(kind), id(std::move(stackID)), quantityHeld(quantity) {}

    [[nodiscard]] InventoryItemType type() const override { return serializedItemType; }
    [[nodiscard]] std::shared_ptr<InventoryItem> clone() const override {
        return std::make_shared<BoostInventoryItem>(*this);
    }

    InventoryItemType serializedItemType = InventoryItemType::BoostItem;
    std::string id;
    std::int32_t quantityHeld = 0;
};

LUM_RECORD(BoostInventoryItem, BoostInventoryItem::fullName, kGameLibrary, itemID, serializedItemType, id,
           quantityHeld)

using BoostInventoryItemPtr = std::shared_ptr<const BoostInventoryItem>;

}  // namespace Brask::Quarvel
