#pragma once

#include <memory>

#include "framework/observable/ObservableSeqOps.h"
#include "game/profile/inventory/InventoryViews.h"

namespace Brask::Quarvel::InventoryViews::detail {

// The set's items of class T as T: a view on the shared filtered view.
template <class T>
[[nodiscard]] SeqPtr<std::shared_ptr<const T>> mappedItemsOf(const InventoryItemSet& items) {
    const auto ofKind =
        itemsWhere(items, [](const InventoryItem& item) { return dynamic_cast<const T*>(&item) != nullptr; });
    return LumEngine::observable::Observable::map(
        ofKind, [](const InventoryItemPtr& item) { return std::static_pointer_cast<const T>(item); });
}

}  // namespace Brask::Quarvel::InventoryViews::detail
