/*
 * Fills the elevator's and the bank's level and manager tables with rows from JSON; including
 * SampleTableImpl.h compiles the four loaders here, so they need no explicit instantiation.
 */
#include "tools/samplesave/SampleStationTables.h"

#include "game/shell/data/rows/BankLevelInfo.h"
#include "game/shell/data/rows/BankManagerInfo.h"
#include "game/shell/data/rows/ElevatorLevelInfo.h"
#include "game/shell/data/rows/ElevatorManagerInfo.h"
#include "tools/samplesave/SampleTableImpl.h"

namespace SampleSave {

void loadStationTables(const std::filesystem::path& tables) {
    using namespace Brask::Quarvel;
    loadTable<ElevatorLevelInfoManager>(tables);
    loadTable<BankLevelInfoManager>(tables);
    loadTable<ElevatorManagerInfoManager>(tables);
    loadTable<BankManagerInfoManager>(tables);
}

}  // namespace SampleSave
