#pragma once

#include <functional>

#include "framework/observable/MutableSeq.h"
#include "framework/ui/list/UISequence.h"
#include "game/screens/inventory/picker/SelectTowerItem.h"
#include "game/screens/inventory/picker/SelectTowerItemUI.h"

namespace Brask::Quarvel {

// list shows one picker card per record of rows and follows them; a card's
// click calls onClick with its record. A unit of its own: the mapped view is
// most of what the picker's build costs.
void showSelectTowerCards(LumHost::UI::UISequence<SelectTowerItemUI>& list,
                          const LumEngine::observable::MutableSeqPtr<SelectTowerItem>& rows,
                          std::function<void(const SelectTowerItem&)> onClick);

}  // namespace Brask::Quarvel
