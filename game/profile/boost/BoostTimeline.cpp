/*
 * Works out the income multiplier at one moment and the moments at which it can change. The
 * functions keep no state and read only their arguments, so a caller can split a period with
 * boostTimeStamps and ask for the multiplier of each part.
 */
#include "game/profile/boost/BoostTimeline.h"

#include <algorithm>

namespace Brask::Quarvel {

std::int32_t activeMultiplierAt(const BoostList& boosts, std::int32_t incomeMultiplier,
                                Platform::DateTime timeStamp) {
    if (timeStamp == Platform::DateTime::minValue()) return 1;
    std::int32_t sum = incomeMultiplier;
    for (const auto& boost : boosts) {
        if (boost->isBoostActive(timeStamp)) sum += boost->multiplier;
    }
    return sum == 0 ? 1 : sum;
}

std::int32_t totalMultiplierAt(const BoostList& boosts, std::int32_t incomeMultiplier,
                               std::int32_t idleCashMultiplier, Platform::DateTime timeStamp) {
    const std::int32_t active = activeMultiplierAt(boosts, incomeMultiplier, timeStamp);
    // An active value of 1 adds nothing: with an idle multiplier of 3 the result is 3, while an
    // active 2 gives 5.
    const std::int32_t sum = (active == 1 ? 0 : active) + idleCashMultiplier;
    return sum == 0 ? 1 : sum;
}

std::vector<Platform::DateTime> boostTimeStamps(const BoostList& boosts, Platform::DateTime startTime,
                                                Platform::DateTime now) {
    std::vector<Platform::DateTime> stamps{startTime, now};
    for (const auto& boost : boosts) {
        if (boost->startTime > startTime) stamps.push_back(boost->startTime);
        const Platform::DateTime end = boost->endTime();
        if (end > startTime && end < now) stamps.push_back(end);
    }
    // When startTime itself is later than now, only now remains.
    std::erase_if(stamps, [now](Platform::DateTime stamp) { return stamp > now; });
    std::ranges::sort(stamps);
    return stamps;
}

}  // namespace Brask::Quarvel
