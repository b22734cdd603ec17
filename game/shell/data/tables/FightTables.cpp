#include "framework/host/data/ConfigInfoManagerInstance.h"
#include "game/shell/data/GameTables.h"

namespace Q = Brask::Quarvel;

// The fight tables: monsters, towers and weapons.
// Each table's `instance`, and with it the table's loader, is compiled here
// only: every other unit sees its declaration.
template std::shared_ptr<Q::MonsterLevelInfoManager> LumHost::data::ConfigInfoManagerOf<Q::MonsterLevelInfoManager>::instance();
template std::shared_ptr<Q::MonsterRowInfoManager> LumHost::data::ConfigInfoManagerOf<Q::MonsterRowInfoManager>::instance();
template std::shared_ptr<Q::TowerInfoManager> LumHost::data::ConfigInfoManagerOf<Q::TowerInfoManager>::instance();
template std::shared_ptr<Q::TowerLevelInfoManager> LumHost::data::ConfigInfoManagerOf<Q::TowerLevelInfoManager>::instance();
template std::shared_ptr<Q::TowerPrestiegeInfoManager> LumHost::data::ConfigInfoManagerOf<Q::TowerPrestiegeInfoManager>::instance();
template std::shared_ptr<Q::TowerPriceInfoManager> LumHost::data::ConfigInfoManagerOf<Q::TowerPriceInfoManager>::instance();
template std::shared_ptr<Q::RarityDpsInfoManager> LumHost::data::ConfigInfoManagerOf<Q::RarityDpsInfoManager>::instance();
template std::shared_ptr<Q::WeaponInfoManager> LumHost::data::ConfigInfoManagerOf<Q::WeaponInfoManager>::instance();
template std::shared_ptr<Q::WeaponLevelInfoManager> LumHost::data::ConfigInfoManagerOf<Q::WeaponLevelInfoManager>::instance();
