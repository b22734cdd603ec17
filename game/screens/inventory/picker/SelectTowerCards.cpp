/*
 * Turns the picker's records into cards through a mapped view, so replacing a record is how a card
 * gets its new mark.
 */
#include "game/screens/inventory/picker/SelectTowerCards.h"

#include <utility>

#include "framework/observable/ObservableSeqOps.h"

namespace Brask::Quarvel {

void showSelectTowerCards(LumHost::UI::UISequence<SelectTowerItemUI>& list,
                          const LumEngine::observable::MutableSeqPtr<SelectTowerItem>& rows,
                          std::function<void(const SelectTowerItem&)> onClick) {
    list.setSequence(LumEngine::observable::Observable::map(
        rows, [onClick = std::move(onClick)](const SelectTowerItem& record) {
            auto card = SelectTowerItemUI::create(record.towerItem, record.selected);
            // The click keeps its own copy of the record, with the flag the card was made with.
            card->setLeftClick([onClick, record] { onClick(record); });
            return card;
        }));
}

}  // namespace Brask::Quarvel
