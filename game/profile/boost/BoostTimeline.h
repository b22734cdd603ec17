#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/profile/boost/BoostMultiplierRecord.h"
#include "platform/DateTime.h"

namespace Brask::Quarvel {

using BoostList = std::vector<std::shared_ptr<const BoostMultiplierRecord>>;

// The income multiplier at `timeStamp`: every boost active then plus the
// bought income multiplier; 1 for the lowest date and for a sum of 0.
[[nodiscard]] std::int32_t activeMultiplierAt(const BoostList& boosts, std::int32_t incomeMultiplier,
                                              Platform::DateTime timeStamp);

// The idle-income multiplier: the active one (ignored when it is the neutral
// 1) plus the bought idle multiplier; 1 for a sum of 0.
[[nodiscard]] std::int32_t totalMultiplierAt(const BoostList& boosts, std::int32_t incomeMultiplier,
                                             std::int32_t idleCashMultiplier, Platform::DateTime timeStamp);

// The times between `startTime` and `now` at which the multiplier may change,
// ascending, both ends included. Stamps later than `now` (the clock went back)
// are dropped, so no segment runs backwards.
[[nodiscard]] std::vector<Platform::DateTime> boostTimeStamps(const BoostList& boosts, Platform::DateTime startTime,
                                                              Platform::DateTime now);

}  // namespace Brask::Quarvel
