/*
 * Binds the shared hire templates to the elevator station: a hire, keyed by gacha id, holds its
 * price and a list of weighted outcomes.
 */
#pragma once

#include <string_view>

#include "game/shell/data/rows/ManagerRows.h"

namespace Brask::Quarvel {

using ElevatorManagerPurchaseInfoRow = ManagerPurchaseInfoRow<ManagerStation::Elevator>;
LUM_RECORD(ElevatorManagerPurchaseInfoRow, ElevatorManagerPurchaseInfoRow::fullName, kGameLibrary, rewardID, rewardType,
           reward, percentage)

using ElevatorManagerPurchaseInfo = ManagerPurchaseInfo<ManagerStation::Elevator>;
// The rewards field is a vector of the row type recorded above, since both aliases use the same
// station; a bank row would not fit in it.
LUM_RECORD(ElevatorManagerPurchaseInfo, ElevatorManagerPurchaseInfo::fullName, kGameLibrary, gachaID, cost,
           increasePerGacha, rewards)

// The elevator manager hire table, by gacha id.
class ElevatorManagerPurchaseInfoManager
    : public GameTable<ElevatorManagerPurchaseInfoManager, &ElevatorManagerPurchaseInfo::gachaID> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.ElevatorManagerPurchaseInfoManager";
    static constexpr std::string_view prefix = "ElevatorManagerPurchaseInfo";
};

}  // namespace Brask::Quarvel
