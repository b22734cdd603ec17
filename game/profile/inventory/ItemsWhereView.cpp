/*
 * Filters the set's values with a plain function pointer, which the lambda copies so the view can
 * outlive this call.
 */
#include "framework/observable/ObservableSeqOps.h"
#include "game/profile/inventory/InventoryViews.h"

namespace Brask::Quarvel::InventoryViews::detail {

SeqPtr<InventoryItemPtr> itemsWhere(const InventoryItemSet& items, bool (*isKind)(const InventoryItem&)) {
    return LumEngine::observable::Observable::filterBy(
        items.values(), [isKind](const InventoryItemPtr& item) { return isKind(*item); });
}

}  // namespace Brask::Quarvel::InventoryViews::detail
