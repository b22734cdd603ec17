#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "game/shell/data/GameTable.h"

namespace Brask::Quarvel {

// The group of a loading tip.
LUM_ENUM(TipSubclass, std::int32_t, Gameplay = 0, Interface = 1, Community = 2, Shop = 3)
LUM_ENUM_RECORD(TipSubclass, "Brask.Quarvel.TipSubclass", kGameLibrary)

// The tips of one group: text keys in file order. Stored in place (a value).
struct TipsInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.TipsInfo";

    TipSubclass subclass{};
    std::vector<std::string> msgList;

    friend bool operator==(const TipsInfo&, const TipsInfo&) = default;
};
LUM_VALUE_RECORD(TipsInfo, TipsInfo::fullName, kGameLibrary, subclass, msgList)

// The tips table, by group; shipped as built, never rebuilt.
class TipsInfoManager : public GameTable<TipsInfoManager, &TipsInfo::subclass, Recalculate::No> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.TipsInfoManager";
    static constexpr std::string_view prefix = "TipsInfo";
};

}  // namespace Brask::Quarvel
