#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/data/GameTable.h"

namespace Brask::Quarvel {

// One outcome of a hire: the manager granted and its share of the draw.
struct ElevatorManagerPurchaseInfoRow {
    static constexpr std::string_view fullName = "Brask.Quarvel.ElevatorManagerPurchaseInfoRow";

    std::int32_t rewardID = 0;
    std::string rewardType;
    std::string reward;
    float percentage = 0;

    friend bool operator==(const ElevatorManagerPurchaseInfoRow&, const ElevatorManagerPurchaseInfoRow&) = default;
};
LUM_RECORD(ElevatorManagerPurchaseInfoRow, ElevatorManagerPurchaseInfoRow::fullName, kGameLibrary, rewardID,
           rewardType, reward, percentage)

// One elevator manager hire: its price and its outcomes.
struct ElevatorManagerPurchaseInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.ElevatorManagerPurchaseInfo";

    std::string gachaID;
    LumEngine::datastructure::StringIntPair cost;
    std::int32_t increasePerGacha = 0;
    std::vector<ElevatorManagerPurchaseInfoRow> rewards;

    friend bool operator==(const ElevatorManagerPurchaseInfo&, const ElevatorManagerPurchaseInfo&) = default;
};
LUM_RECORD(ElevatorManagerPurchaseInfo, ElevatorManagerPurchaseInfo::fullName, kGameLibrary, gachaID, cost,
           increasePerGacha, rewards)

// The elevator manager hire table, by gacha id.
class ElevatorManagerPurchaseInfoManager : public GameTable<ElevatorManagerPurchaseInfoManager, &ElevatorManagerPurchaseInfo::gachaID> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.ElevatorManagerPurchaseInfoManager";
    static constexpr std::string_view prefix = "ElevatorManagerPurchaseInfo";
};

}  // namespace Brask::Quarvel
