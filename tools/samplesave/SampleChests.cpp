/*
 * Loads the chest table first, then registers the controller's save owner and adds a single normal
 * chest item with a count of 2.
 */
#include "tools/samplesave/SampleChests.h"

#include <memory>

#include "game/screens/chest/ChestController.h"
#include "game/shell/data/rows/ChestInfo.h"
#include "tools/samplesave/SampleTableImpl.h"

namespace SampleSave {

void addSampleChests(const std::filesystem::path& tables) {
    using namespace Brask::Quarvel;
    loadTable<ChestInfoManager>(tables);
    ChestController::registerSaveOwner();
    ChestController::instance().AddChest(std::make_shared<const ChestItem>(ChestTier::NormalChest), 2);
}

}  // namespace SampleSave
