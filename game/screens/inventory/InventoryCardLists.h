#pragma once

#include <memory>

#include "framework/observable/MutableSeq.h"
#include "framework/ui/list/UISequence.h"
#include "game/profile/inventory/ManagerItem.h"
#include "game/profile/inventory/TowerItem.h"
#include "game/screens/inventory/cards/ManagerItemUI.h"
#include "game/screens/inventory/cards/TowerItemUI.h"

// Each list shows one card per row of its rows and follows them. One unit
// each: the mapped views are what the inventory panel's build spends on.
namespace Brask::Quarvel::InventoryCardLists {

template <class Row>
using Rows = std::shared_ptr<LumEngine::observable::MutableSeq<Row>>;

void showTowers(LumHost::UI::UISequence<TowerItemUI>& list, const Rows<TowerItemPtr>& rows);
void showElevatorManagers(LumHost::UI::UISequence<ElevatorManagerItemUI>& list,
                          const Rows<ElevatorManagerItemPtr>& rows);
void showBankManagers(LumHost::UI::UISequence<BankManagerItemUI>& list, const Rows<BankManagerItemPtr>& rows);

}  // namespace Brask::Quarvel::InventoryCardLists
