/*
 * Feeds the given list from a mapped view of the controller's mission records, building a card
 * from each record, so the controller's collection stays the one source of the offer.
 */
#include "framework/observable/ObservableSeqOps.h"
#include "game/modes/bounty/BountyMissionController.h"
#include "game/modes/bounty/BountyMissionUIPanel.h"

// The offered missions' view, a unit of its own.

namespace Brask::Quarvel {

void showBountyMissionCards(LumHost::UI::UISequence<BountyMissionItemUI>& list) {
    using namespace LumEngine::observable;
    list.setSequence(
        Observable::map(BountyMissionController::instance().BountyMissionItemInfoCollection(),
                        [](const BountyMissionRecord& record) { return BountyMissionItemUI::create(record); }));
}

}  // namespace Brask::Quarvel
