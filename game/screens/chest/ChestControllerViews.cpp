/*
 * Builds the single shared controller and its four views by tier. Each view is a filter over the
 * one chest list, so adding or removing a chest there is enough and no view is updated by hand.
 */
#include "game/screens/chest/ChestController.h"

#include "framework/observable/ObservableSeqOps.h"
#include "game/shell/LazySingleton.h"

// The controller's making: the list and its four views by tier, in a unit
// apart from its rules.
namespace Brask::Quarvel {
namespace {

using Chests = std::shared_ptr<LumEngine::observable::MutableSeq<ChestItemPtr>>;

// The tier is captured by value because the filter outlives this call. The filter reads
// chest->tier without a null test, which holds because AddChest refuses null and loading makes
// every record itself.
ChestController::ChestSeq tierView(const Chests& chests, ChestTier tier) {
    return LumEngine::observable::Observable::filterBy(chests,
                                                       [tier](const ChestItemPtr& chest) { return chest->tier == tier; });
}

}  // namespace

ChestController& ChestController::instance() {
    return *LazySingleton<ChestController>::get([] { return std::make_unique<ChestController>(); });
}

void ChestController::resetForTests() { LazySingleton<ChestController>::reset(); }

ChestController::ChestController()
    : normalChestSeq(tierView(chests_, ChestTier::NormalChest)),
      uncommonChestSeq(tierView(chests_, ChestTier::UncommonChest)),
      rareChestSeq(tierView(chests_, ChestTier::RareChest)),
      legendaryChestSeq(tierView(chests_, ChestTier::LegendaryChest)) {}

}  // namespace Brask::Quarvel
