#include "framework/host/data/ConfigInfoManagerInstance.h"
#include "game/shell/data/GameTables.h"

namespace Q = Brask::Quarvel;

// The shop tables: draws, store items, daily rewards and limits, bundles.
// Each table's `instance`, and with it the table's loader, is compiled here
// only: every other unit sees its declaration.
template std::shared_ptr<Q::GachaInfoManager> LumHost::data::ConfigInfoManagerOf<Q::GachaInfoManager>::instance();
template std::shared_ptr<Q::IapInfoManager> LumHost::data::ConfigInfoManagerOf<Q::IapInfoManager>::instance();
template std::shared_ptr<Q::DailyRewardInfoManager> LumHost::data::ConfigInfoManagerOf<Q::DailyRewardInfoManager>::instance();
template std::shared_ptr<Q::BundleInfoManager> LumHost::data::ConfigInfoManagerOf<Q::BundleInfoManager>::instance();
template std::shared_ptr<Q::DailyLimitInfoManager> LumHost::data::ConfigInfoManagerOf<Q::DailyLimitInfoManager>::instance();
