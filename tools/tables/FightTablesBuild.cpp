/*
 * Emits the buildTable functions for the fight group, which TablesMain.cpp reaches by passing each
 * type listed in GameTables to the template. That caller sees only the declaration, so a listed
 * table with no instantiation in any group's unit fails at link time.
 */
#include "game/shell/data/rows/MonsterLevelInfo.h"
#include "game/shell/data/rows/MonsterRowInfo.h"
#include "game/shell/data/rows/RarityDpsInfo.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/data/rows/TowerLevelInfo.h"
#include "game/shell/data/rows/TowerPrestiegeInfo.h"
#include "game/shell/data/rows/TowerPriceInfo.h"
#include "game/shell/data/rows/WeaponInfo.h"
#include "game/shell/data/rows/WeaponLevelInfo.h"
#include "tools/tables/TableBuildImpl.h"

namespace Q = Brask::Quarvel;

// The fight tables: monsters, towers and weapons.
// Each table's JSON reading and binary writing are compiled here only.
template void Tables::buildTable<Q::MonsterLevelInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
template void Tables::buildTable<Q::MonsterRowInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
// SampleWorldTables.cpp instantiates loadTable for this table too; that is a separate template
// that fills the table in memory, so neither line replaces the other.
template void Tables::buildTable<Q::TowerInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
template void Tables::buildTable<Q::TowerLevelInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
// Prestiege is the spelling in both the header and the class, and the name must match it to
// compile.
template void Tables::buildTable<Q::TowerPrestiegeInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
template void Tables::buildTable<Q::TowerPriceInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
template void Tables::buildTable<Q::RarityDpsInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
template void Tables::buildTable<Q::WeaponInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
template void Tables::buildTable<Q::WeaponLevelInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
