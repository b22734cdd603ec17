/*
 * Provides the linker with the table builders for bank and elevator data. Each builder reads one
 * JSON source and writes one binary file when called, so the order of the instantiations has no
 * effect on the result.
 */
#include "game/shell/data/rows/BankLevelInfo.h"
#include "game/shell/data/rows/BankManagerInfo.h"
#include "game/shell/data/rows/BankManagerPurchaseInfo.h"
#include "game/shell/data/rows/ElevatorLevelInfo.h"
#include "game/shell/data/rows/ElevatorManagerInfo.h"
#include "game/shell/data/rows/ElevatorManagerPurchaseInfo.h"
#include "tools/tables/TableBuildImpl.h"

namespace Q = Brask::Quarvel;

// The bank and elevator tables: levels, managers and their hires.
// Each table's JSON reading and binary writing are compiled here only.
template void Tables::buildTable<Q::BankLevelInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
template void Tables::buildTable<Q::BankManagerInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
// A manager table and its purchase table are distinct types, each read and written under its own
// type's prefix, so both need an instantiation.
template void Tables::buildTable<Q::BankManagerPurchaseInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
template void Tables::buildTable<Q::ElevatorLevelInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
template void Tables::buildTable<Q::ElevatorManagerInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
template void Tables::buildTable<Q::ElevatorManagerPurchaseInfoManager>(const std::filesystem::path&, const std::filesystem::path&);
