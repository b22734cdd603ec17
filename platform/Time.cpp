/*
 * Advances the scaled and unscaled clocks once a frame and tells when a fixed step is due. Fixed
 * time is a base plus a step count times the step length, so it gathers no rounding from repeated
 * addition.
 */
#include "platform/Time.h"

#include <cmath>

#include "platform/EngineException.h"

namespace Platform {

namespace {
// Sums of frame lengths drift by rounding; a step this close to due is due.
constexpr double kDueTolerance = 1e-9;
}  // namespace

void Time::setFixedDeltaTime(float seconds) {
    // Written as a negated comparison so that NaN fails too.
    if (!(seconds > 0.0f) || !std::isfinite(seconds))
        throw EngineException("The fixed step length must be above 0");
    // Folds the steps already run into the base before the count and length change, so fixed time
    // does not jump.
    fixedBase_ = fixedTimeAsDouble();
    fixedSteps_ = 0;
    fixedDeltaTime_ = static_cast<double>(seconds);
}

void Time::setTimeScale(float scale) {
    if (!(scale >= 0.0f) || !std::isfinite(scale)) throw EngineException("The time scale must be 0 or above");
    timeScale_ = static_cast<double>(scale);
}

void Time::beginFrame(double unscaledDelta) {
    unscaledDeltaTime_ = unscaledDelta;
    deltaTime_ = unscaledDelta * timeScale_;
    unscaledTime_ += unscaledDelta;
    time_ += deltaTime_;
}

bool Time::fixedStepDue() const noexcept {
    return fixedBase_ + static_cast<double>(fixedSteps_ + 1) * fixedDeltaTime_ <= time_ + kDueTolerance;
}

void Time::beginFixedStep() noexcept {
    ++fixedSteps_;
    inFixedStep_ = true;
}

}  // namespace Platform
