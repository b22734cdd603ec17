/*
 * Picks a countdown's text pattern by the largest unit still left and shares one formatter built
 * around that choice.
 */
#include "game/mine/boost/BoostCountdownFormat.h"

namespace Brask::Quarvel {

// Totals are not remainders: 90 minutes make 1.5 hours, hence "HhMm".
std::string boostCountdownFormat(const Platform::TimeSpan& left) {
    if (left.totalDays() >= 1.0) return "DdHh";
    if (left.totalHours() >= 1.0) return "HhMm";
    if (left.totalMinutes() >= 1.0) return "MmSs";
    return "Ss";
}

LumHost::UI::CountdownTimer::Formatter boostCountdownFormatter() {
    static const LumHost::UI::CountdownTimer::Formatter formatter(
        [](const Platform::TimeSpan& left) { return boostCountdownFormat(left); });
    return formatter;
}

}  // namespace Brask::Quarvel
