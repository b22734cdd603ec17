/*
 * Supplies the boost stack case of itemsOf; instant-cash stacks share the class and appear too.
 */
#include "game/profile/inventory/InventoryKindView.h"

namespace Brask::Quarvel::InventoryViews {

template <>
SeqPtr<std::shared_ptr<const BoostInventoryItem>> itemsOf<BoostInventoryItem>(const InventoryItemSet& items) {
    return detail::mappedItemsOf<BoostInventoryItem>(items);
}

}  // namespace Brask::Quarvel::InventoryViews
