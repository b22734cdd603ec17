/*
 * Instantiates the builders for the world group, the definitions that TablesMain.cpp links
 * against. A new table in this group needs its row header and an instantiation here besides its
 * entry in GameTables; the same instantiation must not be repeated in another unit, as a program
 * may hold only one.
 */
#include "game/shell/data/rows/AchievementTypeInfo.h"
#include "game/shell/data/rows/BountyMissionInfo.h"
#include "game/shell/data/rows/ChestInfo.h"
#include "game/shell/data/rows/ExpeditionInfo.h"
#include "game/shell/data/rows/SpaceshipRoomInfo.h"
#include "game/shell/data/rows/WorldInfo.h"
#include "game/shell/data/rows/WorldPrestigeInfo.h"
#include "tools/tables/TableBuildImpl.h"

namespace Q = Brask::Quarvel;

// The world tables: worlds, prestige, rooms, expeditions, chests, bounties and achievements.
// Each table's JSON reading and binary writing are compiled here only.
template void Tables::buildTable<Q::WorldInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
template void Tables::buildTable<Q::PrestigeInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
template void Tables::buildTable<Q::SpaceshipInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
template void Tables::buildTable<Q::ExpeditionInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
template void Tables::buildTable<Q::ChestInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
template void Tables::buildTable<Q::BountyMissionInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
// No include is named exactly after this class; the nearest is AchievementTypeInfo.h, with Type in
// its name.
template void Tables::buildTable<Q::AchievementInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
