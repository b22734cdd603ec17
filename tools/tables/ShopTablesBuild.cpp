#include "game/shell/data/rows/BundleInfo.h"
#include "game/shell/data/rows/DailyLimitInfo.h"
#include "game/shell/data/rows/DailyRewardInfo.h"
#include "game/shell/data/rows/GachaInfo.h"
#include "game/shell/data/rows/IapInfo.h"
#include "tools/tables/TableBuildImpl.h"

namespace Q = Brask::Quarvel;

// The shop tables: draws, store items, daily rewards and limits, bundles.
// Each table's JSON reading and binary writing are compiled here only.
template void Tables::buildTable<Q::GachaInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
template void Tables::buildTable<Q::IapInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
template void Tables::buildTable<Q::DailyRewardInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
template void Tables::buildTable<Q::BundleInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
template void Tables::buildTable<Q::DailyLimitInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
