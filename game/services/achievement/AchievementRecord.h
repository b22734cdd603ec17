#pragma once

#include <cstdint>
#include <string_view>

#include "game/shell/data/GameTable.h"
#include "game/shell/data/rows/AchievementTypeInfo.h"
#include "game/shell/numbers/BigIntFloat.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// Where one achievement stands: the last tier claimed (-1 for none) and the
// progress rebuilt from the live game data. Only the type and the claim are
// saved; the field list below is the stored format.
struct AchievementRecord {
    static constexpr std::string_view fullName = "Brask.Quarvel.AchievementRecord";

    AchievementType type{};
    std::int32_t lastClaimedIndex = -1;
    // Not saved: 0 after a load until the progress sources are bound.
    BigIntFloat progressValue;

    [[nodiscard]] AchievementRecord clone() const { return *this; }

    friend bool operator==(const AchievementRecord&, const AchievementRecord&) = default;
};
LUM_RECORD(AchievementRecord, AchievementRecord::fullName, kGameLibrary, type, lastClaimedIndex)

}  // namespace Brask::Quarvel
