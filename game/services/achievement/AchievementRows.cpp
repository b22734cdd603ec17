/*
 * Derives the popup's row list from the live records in three steps: filter out finished types,
 * make a row per record, and sort claimable rows to the front.
 */
#include "framework/observable/ObservableSeqOps.h"
#include "framework/observable/ObservableSortOps.h"
#include "game/services/achievement/AchievementController.h"
#include "game/services/achievement/AchievementUIPanel.h"

namespace Brask::Quarvel {

LumEngine::observable::SeqPtr<std::shared_ptr<AchievementItemUI>> achievementRows(
    LumEngine::concurrent::Procedure<> onClaimed) {
    using namespace LumEngine::observable;
    using Row = std::shared_ptr<AchievementItemUI>;
    const auto open = Observable::filterBy(AchievementController::instance().achievementMap()->values(),
                                           [](const AchievementRecord& record) {
                                               const auto tiers = static_cast<std::int32_t>(
                                                   AchievementController::tiersOf(record.type).size());
                                               // With three tiers a last claim of 1 stays and 2
                                               // drops out. A type without tiers compares -1 < -1
                                               // and gets no row. The signed cast matters, as an
                                               // unsigned 0 - 1 would wrap.
                                               return record.lastClaimedIndex < tiers - 1;
                                           });
    const auto rows = Observable::map(open, [onClaimed = std::move(onClaimed)](const AchievementRecord& record) {
        return AchievementItemUI::create(record, onClaimed);
    });
    // The claim-all button looks at row 0 alone, so claimable rows must come first.
    return Observable::sortBy(
        rows, [](const Row& row) { return row->canClaim() ? 1 : 0; },
        [](const Row& row) { return LumEngine::enumName(row->type()); }, false);
}

}  // namespace Brask::Quarvel
