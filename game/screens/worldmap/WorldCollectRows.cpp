/*
 * Feeds the collect panel's list from the profile's world records, filtering them to the unlocked
 * ones and mapping each to a row, so that callers never add or remove rows themselves.
 */
#include "framework/observable/ObservableSeqOps.h"
#include "game/profile/UserProfileController.h"
#include "game/screens/worldmap/WorldCollectPanel.h"

namespace Brask::Quarvel {

void showUnlockedWorlds(LumHost::UI::UISequence<WorldCollectItem>& list) {
    using namespace LumEngine::observable;
    // The filter comes first, so no row is built for a locked world.
    const auto unlocked = Observable::filterBy(UserProfileController::instance().worldRecordSet->values(),
                                               [](const RecordPtr<WorldRecord>& record) { return record->unlocked; });
    list.setSequence(
        Observable::map(unlocked, [](const RecordPtr<WorldRecord>& record) { return WorldCollectItem::create(record); }));
}

}  // namespace Brask::Quarvel
