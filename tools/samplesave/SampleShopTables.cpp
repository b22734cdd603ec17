#include "game/shell/data/rows/BankManagerPurchaseInfo.h"
#include "game/shell/data/rows/DailyLimitInfo.h"
#include "game/shell/data/rows/ElevatorManagerPurchaseInfo.h"
#include "game/shell/data/rows/GachaInfo.h"
#include "tools/samplesave/SampleTableImpl.h"

namespace Q = Brask::Quarvel;

// The shop's tables the sample reads: draws, the managers' hires and the
// daily limits.
template void SampleSave::loadTable<Q::GachaInfoManager>(const std::filesystem::path&);
template void SampleSave::loadTable<Q::ElevatorManagerPurchaseInfoManager>(const std::filesystem::path&);
template void SampleSave::loadTable<Q::BankManagerPurchaseInfoManager>(const std::filesystem::path&);
template void SampleSave::loadTable<Q::DailyLimitInfoManager>(const std::filesystem::path&);
