/*
 * Turns two uniform draws into a boost id: 0.7 and 0.2 give "5xboost1m", 0.995 and 0.9 give
 * "50xboost10m".
 */
#include "game/services/tv/TVRecord.h"

namespace Brask::Quarvel {

void TVRecord::RerollBoostRewardString(const UniformDraw& draw) {
    const double multiplier = draw();
    const double duration = draw();
    const char* const times = multiplier <= 0.7 ? "5x" : multiplier <= 0.99 ? "10x" : "50x";
    boostRewardString = std::string(times) + "boost" + (duration <= 0.8 ? "1m" : "10m");
}

}  // namespace Brask::Quarvel
