#pragma once

#include <cstdint>
#include <string_view>

#include "game/shell/data/rows/BountyMissionInfo.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// One offered bounty mission: its difficulty and its position in that
// difficulty's mission list (not the mission's own `index` column).
struct BountyMissionRecord {
    static constexpr std::string_view fullName = "Brask.Quarvel.BountyMissionRecord";

    BountyMissionDifficulty difficulty{};
    std::int32_t index = 0;

    friend bool operator==(const BountyMissionRecord&, const BountyMissionRecord&) = default;
};
LUM_RECORD(BountyMissionRecord, BountyMissionRecord::fullName, kGameLibrary, difficulty, index)

}  // namespace Brask::Quarvel
