/*
 * Supplies the bank manager case of itemsOf, forwarding to the shared filter-and-cast helper.
 */
#include "game/profile/inventory/InventoryKindView.h"

namespace Brask::Quarvel::InventoryViews {

template <>
SeqPtr<std::shared_ptr<const BankManagerItem>> itemsOf<BankManagerItem>(const InventoryItemSet& items) {
    return detail::mappedItemsOf<BankManagerItem>(items);
}

}  // namespace Brask::Quarvel::InventoryViews
