/*
 * Gives the bank versions of two shared templates their stored records and a table keyed by
 * gachaID, with the rebuild flag set by default.
 */
#pragma once

#include <string_view>

#include "game/shell/data/rows/ManagerRows.h"

namespace Brask::Quarvel {

using BankManagerPurchaseInfoRow = ManagerPurchaseInfoRow<ManagerStation::Bank>;
// Each station is its own template instantiation and so a separate type, which is why the record
// is declared for the bank alias.
LUM_RECORD(BankManagerPurchaseInfoRow, BankManagerPurchaseInfoRow::fullName, kGameLibrary, rewardID, rewardType,
           reward, percentage)

using BankManagerPurchaseInfo = ManagerPurchaseInfo<ManagerStation::Bank>;
LUM_RECORD(BankManagerPurchaseInfo, BankManagerPurchaseInfo::fullName, kGameLibrary, gachaID, cost,
           increasePerGacha, rewards)

// The bank manager hire table, by gacha id.
class BankManagerPurchaseInfoManager
    : public GameTable<BankManagerPurchaseInfoManager, &BankManagerPurchaseInfo::gachaID> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.BankManagerPurchaseInfoManager";
    static constexpr std::string_view prefix = "BankManagerPurchaseInfo";
};

}  // namespace Brask::Quarvel
