/*
 * Supplies the tower view by instantiating the shared mappedItemsOf helper for TowerItem.
 */
#include "game/profile/inventory/InventoryKindView.h"

namespace Brask::Quarvel::InventoryViews {

template <>
SeqPtr<std::shared_ptr<const TowerItem>> itemsOf<TowerItem>(const InventoryItemSet& items) {
    return detail::mappedItemsOf<TowerItem>(items);
}

}  // namespace Brask::Quarvel::InventoryViews
