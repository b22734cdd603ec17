#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/shell/data/GameTable.h"

namespace Brask::Quarvel {

// The hard currency paid for selling one tower of a rarity.
struct TowerPriceInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.TowerPriceInfo";

    std::int32_t rarity = 0;
    std::int32_t hardcurrency = 0;

    friend bool operator==(const TowerPriceInfo&, const TowerPriceInfo&) = default;
};
LUM_RECORD(TowerPriceInfo, TowerPriceInfo::fullName, kGameLibrary, rarity, hardcurrency)

// The tower sale price table, by rarity.
class TowerPriceInfoManager : public GameTable<TowerPriceInfoManager, &TowerPriceInfo::rarity> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.TowerPriceInfoManager";
    static constexpr std::string_view prefix = "TowerPriceInfo";
};

}  // namespace Brask::Quarvel
