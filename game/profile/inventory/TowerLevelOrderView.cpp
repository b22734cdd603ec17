/*
 * Sorts towers by level with the ascending flag off, so levels 3, 7 and 5 come out as 7, 5, 3.
 */
#include "framework/observable/ObservableSortOps.h"
#include "game/profile/inventory/InventoryViews.h"

namespace Brask::Quarvel::InventoryViews {

SeqPtr<TowerItemPtr> byLevelDescending(const SeqPtr<TowerItemPtr>& towers) {
    return LumEngine::observable::Observable::sortBy(towers, [](const TowerItemPtr& tower) { return tower->level; },
                                                     false);
}

}  // namespace Brask::Quarvel::InventoryViews
