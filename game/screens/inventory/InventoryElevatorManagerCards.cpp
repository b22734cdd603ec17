/*
 * Gives the elevator manager list a mapped view of the shared rows, which turns each row into its
 * card without a second list to maintain.
 */
#include "game/screens/inventory/InventoryCardLists.h"

#include "framework/observable/ObservableSeqOps.h"

namespace Brask::Quarvel::InventoryCardLists {

void showElevatorManagers(LumHost::UI::UISequence<ElevatorManagerItemUI>& list,
                          const Rows<ElevatorManagerItemPtr>& rows) {
    list.setSequence(LumEngine::observable::Observable::map(
        rows, [](const ElevatorManagerItemPtr& row) { return ElevatorManagerItemUI::create(row); }));
}

}  // namespace Brask::Quarvel::InventoryCardLists
