#pragma once

#include <memory>
#include <string_view>

#include "game/profile/inventory/InventoryItemType.h"
#include "platform/Guid.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// The base of everything the player owns as an item. Items held by the
// inventory are never changed: a change stores a changed clone.
class InventoryItem {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.InventoryItem";

    virtual ~InventoryItem() = default;

    [[nodiscard]] virtual InventoryItemType type() const = 0;
    // A member-wise copy of the concrete item, with the same `itemID`.
    [[nodiscard]] virtual std::shared_ptr<InventoryItem> clone() const = 0;

    Platform::Guid itemID;

protected:
    InventoryItem() = default;
    explicit InventoryItem(Platform::Guid id) : itemID(id) {}
    InventoryItem(const InventoryItem&) = default;
    InventoryItem& operator=(const InventoryItem&) = default;
};

LUM_RECORD(InventoryItem, InventoryItem::fullName, kGameLibrary, itemID)

// Items as the inventory holds them.
using InventoryItemPtr = std::shared_ptr<const InventoryItem>;

}  // namespace Brask::Quarvel
