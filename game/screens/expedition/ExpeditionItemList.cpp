/*
 * Binds the on-screen list to the profile's expedition collection through an observable mapping,
 * building an item for each record, so a list redrawn in the profile reaches the screen without a
 * call from the panel.
 */
#include "framework/observable/ObservableSeqOps.h"
#include "game/profile/UserProfileController.h"
#include "game/screens/expedition/ExpeditionUIPanel.h"

// The offered list's view, a unit of its own.

namespace Brask::Quarvel {

void showExpeditionItems(LumHost::UI::UISequence<ExpeditionItemUI>& list) {
    using namespace LumEngine::observable;
    list.setSequence(Observable::map(UserProfileController::instance().expeditionRecordCollection,
                                     [](const RecordPtr<ExpeditionRecord>& record) {
                                         return ExpeditionItemUI::create(record);
                                     }));
}

}  // namespace Brask::Quarvel
