/*
 * Compiles the loadTable bodies that SampleTables.cpp calls through the bare declaration in
 * SampleTable.h. Nothing here runs by itself: each instantiation only emits a function for the
 * linker.
 */
#include "game/shell/data/rows/BountyMissionInfo.h"
#include "game/shell/data/rows/ExpeditionInfo.h"
#include "game/shell/data/rows/MonsterRowInfo.h"
#include "game/shell/data/rows/SpaceshipRoomInfo.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/data/rows/WorldInfo.h"
#include "game/shell/data/rows/WorldPrestigeInfo.h"
#include "tools/samplesave/SampleTableImpl.h"

namespace Q = Brask::Quarvel;

// The world's tables the sample reads: worlds, rooms, prestige, monsters,
// towers, expeditions and bounties.
template void SampleSave::loadTable<Q::WorldInfoManager>(const std::filesystem::path&);
// No include carries this class's exact name, nor that of PrestigeInfoManager, so look both up by
// class rather than by file name.
template void SampleSave::loadTable<Q::SpaceshipInfoManager>(const std::filesystem::path&);
template void SampleSave::loadTable<Q::MonsterRowInfoManager>(const std::filesystem::path&);
template void SampleSave::loadTable<Q::TowerInfoManager>(const std::filesystem::path&);
template void SampleSave::loadTable<Q::PrestigeInfoManager>(const std::filesystem::path&);
template void SampleSave::loadTable<Q::ExpeditionInfoManager>(const std::filesystem::path&);
template void SampleSave::loadTable<Q::BountyMissionInfoManager>(const std::filesystem::path&);
