#pragma once

#include <cstdint>
#include <string_view>

#include "game/shell/data/GameTable.h"
#include "game/shell/data/rows/DailyRewardInfo.h"
#include "platform/DateTime.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// Where a daily-reward track stands; a new one has never been claimed.
// Saved as it stands: the field names and order are the stored format.
struct DailyRewardRecord {
    static constexpr std::string_view fullName = "Brask.Quarvel.DailyRewardRecord";

    DailyRewardType type{};
    Platform::DateTime lastTimeStamp = Platform::DateTime::minValue();
    std::int32_t lastRewardIndex = 0;
    std::int32_t availableQuota = 0;
    Platform::DateTime lastWatchedAd = Platform::DateTime::minValue();
    std::int32_t adWatched = 0;

    friend bool operator==(const DailyRewardRecord&, const DailyRewardRecord&) = default;
};
LUM_RECORD(DailyRewardRecord, DailyRewardRecord::fullName, kGameLibrary, type, lastTimeStamp, lastRewardIndex,
           availableQuota, lastWatchedAd, adWatched)

}  // namespace Brask::Quarvel
