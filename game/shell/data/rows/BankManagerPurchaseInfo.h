#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/data/GameTable.h"

namespace Brask::Quarvel {

// One outcome of a hire: the manager granted and its share of the draw.
struct BankManagerPurchaseInfoRow {
    static constexpr std::string_view fullName = "Brask.Quarvel.BankManagerPurchaseInfoRow";

    std::int32_t rewardID = 0;
    std::string rewardType;
    std::string reward;
    float percentage = 0;

    friend bool operator==(const BankManagerPurchaseInfoRow&, const BankManagerPurchaseInfoRow&) = default;
};
LUM_RECORD(BankManagerPurchaseInfoRow, BankManagerPurchaseInfoRow::fullName, kGameLibrary, rewardID, rewardType,
           reward, percentage)

// One bank manager hire: its price and its outcomes.
struct BankManagerPurchaseInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.BankManagerPurchaseInfo";

    std::string gachaID;
    LumEngine::datastructure::StringIntPair cost;
    std::int32_t increasePerGacha = 0;
    std::vector<BankManagerPurchaseInfoRow> rewards;

    friend bool operator==(const BankManagerPurchaseInfo&, const BankManagerPurchaseInfo&) = default;
};
LUM_RECORD(BankManagerPurchaseInfo, BankManagerPurchaseInfo::fullName, kGameLibrary, gachaID, cost,
           increasePerGacha, rewards)

// The bank manager hire table, by gacha id.
class BankManagerPurchaseInfoManager : public GameTable<BankManagerPurchaseInfoManager, &BankManagerPurchaseInfo::gachaID> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.BankManagerPurchaseInfoManager";
    static constexpr std::string_view prefix = "BankManagerPurchaseInfo";
};

}  // namespace Brask::Quarvel
