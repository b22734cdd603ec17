#include "game/shell/data/TipsInfo.h"
#include "game/shell/localization/LocalizationInfoManager.h"
#include "tools/tables/TableBuildImpl.h"

namespace Q = Brask::Quarvel;

// The text tables: the localized texts and the tips.
// Each table's JSON reading and binary writing are compiled here only.
template void Tables::buildTable<Q::LocalizationInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
template void Tables::buildTable<Q::TipsInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
