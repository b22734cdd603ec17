/*
 * Checks the largest field first, so 90 minutes gives "HhMmSs"; a zero or negative span falls
 * through to "Ss".
 */
#include "game/shell/time/CountdownFormat.h"

namespace Brask::Quarvel {

std::string countdownFormatWithDays(const Platform::TimeSpan& remaining) {
    if (remaining.days() >= 1) return "DdHhMmSs";
    if (remaining.hours() >= 1) return "HhMmSs";
    if (remaining.minutes() >= 1) return "MmSs";
    return "Ss";
}

}  // namespace Brask::Quarvel
