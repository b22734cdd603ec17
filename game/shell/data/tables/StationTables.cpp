#include "framework/host/data/ConfigInfoManagerInstance.h"
#include "game/shell/data/GameTables.h"

namespace Q = Brask::Quarvel;

// The bank and elevator tables: levels, managers and their hires.
// Each table's `instance`, and with it the table's loader, is compiled here
// only: every other unit sees its declaration.
template std::shared_ptr<Q::BankLevelInfoManager> LumHost::data::ConfigInfoManagerOf<Q::BankLevelInfoManager>::instance();
template std::shared_ptr<Q::BankManagerInfoManager> LumHost::data::ConfigInfoManagerOf<Q::BankManagerInfoManager>::instance();
template std::shared_ptr<Q::BankManagerPurchaseInfoManager> LumHost::data::ConfigInfoManagerOf<Q::BankManagerPurchaseInfoManager>::instance();
template std::shared_ptr<Q::ElevatorLevelInfoManager> LumHost::data::ConfigInfoManagerOf<Q::ElevatorLevelInfoManager>::instance();
template std::shared_ptr<Q::ElevatorManagerInfoManager> LumHost::data::ConfigInfoManagerOf<Q::ElevatorManagerInfoManager>::instance();
template std::shared_ptr<Q::ElevatorManagerPurchaseInfoManager> LumHost::data::ConfigInfoManagerOf<Q::ElevatorManagerPurchaseInfoManager>::instance();
