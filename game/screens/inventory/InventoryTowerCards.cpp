/*
 * Gives the tower list a mapped view of the shared rows, so filling those rows is enough to fill
 * the screen.
 */
#include "game/screens/inventory/InventoryCardLists.h"

#include "framework/observable/ObservableSeqOps.h"

namespace Brask::Quarvel::InventoryCardLists {

void showTowers(LumHost::UI::UISequence<TowerItemUI>& list, const Rows<TowerItemPtr>& rows) {
    list.setSequence(LumEngine::observable::Observable::map(
        rows, [](const TowerItemPtr& row) { return TowerItemUI::create(row); }));
}

}  // namespace Brask::Quarvel::InventoryCardLists
