#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/data/GameTable.h"

namespace Brask::Quarvel {

// One rarity of a tower draw and its share of the draw.
struct GachaInfoRow {
    static constexpr std::string_view fullName = "Brask.Quarvel.GachaInfoRow";

    std::int32_t rewardID = 0;
    std::string rewardType;
    std::string reward;
    float percentage = 0;

    friend bool operator==(const GachaInfoRow&, const GachaInfoRow&) = default;
};
LUM_RECORD(GachaInfoRow, GachaInfoRow::fullName, kGameLibrary, rewardID, rewardType, reward, percentage)

// One tower draw: its price and its rarity rows, walked in order.
struct GachaInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.GachaInfo";

    std::string gachaID;
    LumEngine::datastructure::StringIntPair cost;
    std::int32_t increasePerGacha = 0;
    std::vector<GachaInfoRow> rewards;

    friend bool operator==(const GachaInfo&, const GachaInfo&) = default;
};
LUM_RECORD(GachaInfo, GachaInfo::fullName, kGameLibrary, gachaID, cost, increasePerGacha, rewards)

// The tower draw table, by gacha id.
class GachaInfoManager : public GameTable<GachaInfoManager, &GachaInfo::gachaID, Recalculate::No> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.GachaInfoManager";
    static constexpr std::string_view prefix = "GachaInfo";
};

}  // namespace Brask::Quarvel
