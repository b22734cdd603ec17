#pragma once

#include <filesystem>
#include <memory>

#include "game/screens/chest/ChestController.h"
#include "game/shell/data/rows/ChestInfo.h"
#include "tools/samplesave/SampleStations.h"

namespace SampleSave {

// Two normal chests waiting on the chest screen, saved by their owner (call
// after the save is configured).
inline void addSampleChests(const std::filesystem::path& tables) {
    using namespace Brask::Quarvel;
    loadStationTable<ChestInfoManager>(tables);
    ChestController::registerSaveOwner();
    ChestController::instance().AddChest(std::make_shared<const ChestItem>(ChestTier::NormalChest), 2);
}

}  // namespace SampleSave
