#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/shell/data/GameTable.h"

namespace Brask::Quarvel {

// The hit-point factor of bounty monsters per tower rarity.
struct RarityDpsInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.RarityDpsInfo";

    std::int32_t rarity = 0;
    std::int32_t dps = 0;

    friend bool operator==(const RarityDpsInfo&, const RarityDpsInfo&) = default;
};
LUM_RECORD(RarityDpsInfo, RarityDpsInfo::fullName, kGameLibrary, rarity, dps)

// The bounty strength table, by rarity.
class RarityDpsInfoManager : public GameTable<RarityDpsInfoManager, &RarityDpsInfo::rarity, Recalculate::No> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.RarityDpsInfoManager";
    static constexpr std::string_view prefix = "RarityDpsInfo";
};

}  // namespace Brask::Quarvel
