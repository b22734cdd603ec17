/*
 * Gives the bank manager list a mapped view of the shared rows, so code that edits the rows need
 * not touch any card.
 */
#include "game/screens/inventory/InventoryCardLists.h"

#include "framework/observable/ObservableSeqOps.h"

namespace Brask::Quarvel::InventoryCardLists {

void showBankManagers(LumHost::UI::UISequence<BankManagerItemUI>& list, const Rows<BankManagerItemPtr>& rows) {
    list.setSequence(LumEngine::observable::Observable::map(
        rows, [](const BankManagerItemPtr& row) { return BankManagerItemUI::create(row); }));
}

}  // namespace Brask::Quarvel::InventoryCardLists
