/*
 * Supplies the elevator manager case of itemsOf, again through the shared filter-and-cast helper.
 */
#include "game/profile/inventory/InventoryKindView.h"

namespace Brask::Quarvel::InventoryViews {

template <>
SeqPtr<std::shared_ptr<const ElevatorManagerItem>> itemsOf<ElevatorManagerItem>(const InventoryItemSet& items) {
    return detail::mappedItemsOf<ElevatorManagerItem>(items);
}

}  // namespace Brask::Quarvel::InventoryViews
