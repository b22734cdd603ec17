#include "framework/host/data/ConfigInfoManagerInstance.h"
#include "game/shell/data/GameTables.h"

namespace Q = Brask::Quarvel;

// The world tables: worlds, prestige, rooms, expeditions, chests, bounties and achievements.
// Each table's `instance`, and with it the table's loader, is compiled here
// only: every other unit sees its declaration.
template std::shared_ptr<Q::WorldInfoManager> LumHost::data::ConfigInfoManagerOf<Q::WorldInfoManager>::instance();
template std::shared_ptr<Q::PrestigeInfoManager> LumHost::data::ConfigInfoManagerOf<Q::PrestigeInfoManager>::instance();
template std::shared_ptr<Q::SpaceshipInfoManager> LumHost::data::ConfigInfoManagerOf<Q::SpaceshipInfoManager>::instance();
template std::shared_ptr<Q::ExpeditionInfoManager> LumHost::data::ConfigInfoManagerOf<Q::ExpeditionInfoManager>::instance();
template std::shared_ptr<Q::ChestInfoManager> LumHost::data::ConfigInfoManagerOf<Q::ChestInfoManager>::instance();
template std::shared_ptr<Q::BountyMissionInfoManager> LumHost::data::ConfigInfoManagerOf<Q::BountyMissionInfoManager>::instance();
template std::shared_ptr<Q::AchievementInfoManager> LumHost::data::ConfigInfoManagerOf<Q::AchievementInfoManager>::instance();
