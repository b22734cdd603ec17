/*
 * Fills the shared tables one after another from the JSON files in one folder. Only the
 * declaration of loadTable is visible here, so each call links to an explicit instantiation in
 * SampleWorldTables.cpp or SampleShopTables.cpp.
 */
#include "tools/samplesave/SampleTables.h"

#include "game/shell/data/rows/BankManagerPurchaseInfo.h"
#include "game/shell/data/rows/BountyMissionInfo.h"
#include "game/shell/data/rows/DailyLimitInfo.h"
#include "game/shell/data/rows/ElevatorManagerPurchaseInfo.h"
#include "game/shell/data/rows/ExpeditionInfo.h"
#include "game/shell/data/rows/GachaInfo.h"
#include "game/shell/data/rows/MonsterRowInfo.h"
#include "game/shell/data/rows/SpaceshipRoomInfo.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/data/rows/WorldInfo.h"
#include "game/shell/data/rows/WorldPrestigeInfo.h"
#include "tools/samplesave/SampleTable.h"

namespace SampleSave {

void loadTables(const std::filesystem::path& source) {
    using namespace Brask::Quarvel;
    // A table added here also needs an instantiation in one of the two units, or the link fails. A
    // throw stops the sequence and leaves the tables before it filled.
    loadTable<WorldInfoManager>(source);
    loadTable<SpaceshipInfoManager>(source);
    loadTable<GachaInfoManager>(source);
    loadTable<ElevatorManagerPurchaseInfoManager>(source);
    loadTable<BankManagerPurchaseInfoManager>(source);
    loadTable<MonsterRowInfoManager>(source);
    loadTable<DailyLimitInfoManager>(source);
    loadTable<TowerInfoManager>(source);
    loadTable<PrestigeInfoManager>(source);
    loadTable<ExpeditionInfoManager>(source);
    loadTable<BountyMissionInfoManager>(source);
}

}  // namespace SampleSave
