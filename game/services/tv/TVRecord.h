#pragma once

#include <functional>
#include <string>

#include "platform/DateTime.h"

namespace Brask::Quarvel {

// Uniform draws in [0, 1), one per call.
using UniformDraw = std::function<double()>;

// One world's TV: whether one is on screen (until endTime on the
// synchronised clock), whether the next kill may drop one, and the boost id
// that watching it pays. A value: a change stores an edited copy. Not saved.
struct TVRecord {
    std::string mapID;
    bool hasTV = false;
    bool tvReadyToDrop = false;
    std::string boostRewardString;
    Platform::DateTime endTime;

    // Draws a new boost id from two draws, in order: the multiplier ("5x" up
    // to 0.7, "10x" up to 0.99, else "50x"), then the duration ("1m" up to
    // 0.8, else "10m"), as in "10xboost1m".
    void RerollBoostRewardString(const UniformDraw& draw);

    friend bool operator==(const TVRecord&, const TVRecord&) = default;
};

}  // namespace Brask::Quarvel
