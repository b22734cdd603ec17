#include "framework/foundation/datastructure/MovingAverage.h"

#include "framework/foundation/LumException.h"

namespace LumEngine::datastructure {

MovingAverage::MovingAverage(std::int32_t windowSize) : windowSize_(windowSize) {
    if (windowSize < 1) throw ArgumentOutOfRangeException("A moving average needs a window of at least 1");
}

void MovingAverage::add(float data) {
    if (items_.size() == static_cast<std::size_t>(windowSize_)) {
        const auto size = static_cast<float>(windowSize_);
        const float oldest = items_.front();
        // The same float operations in the same order, so results repeat exactly.
        const float incoming = data / size;
        const float kept = currentAverage_ - oldest / size;
        currentAverage_ = incoming + kept;
        items_.pop_front();
        items_.push_back(data);
        return;
    }
    items_.push_back(data);
    // Summed wide and rounded once, so the filling window's mean is as exact
    // as a float can hold.
    double sum = 0.0;
    for (const float value : items_) sum += value;
    currentAverage_ = static_cast<float>(sum / static_cast<double>(items_.size()));
}

void MovingAverage::clear() noexcept {
    items_.clear();
    currentAverage_ = 0.0f;
}

}  // namespace LumEngine::datastructure
