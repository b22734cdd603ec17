#pragma once

#include <cstdint>
#include <memory>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/datastructure/Pair.h"
#include "framework/ui/element/UIElement.h"

namespace LumHost::UI {

// The model of a tweened fill: "fillPercent" is the pair (from, to) the fill
// runs between, "fillRate" its speed in fill units per second, and
// "fillEndCallback" runs when it arrives.
class TweenedBar : public UIElement {
public:
    // The value under "fillPercent" (boxed).
    using FillRange = LumEngine::datastructure::Pair<float, float>;

    TweenedBar() = default;
    TweenedBar(std::int64_t min, std::int64_t max) { updateMinMax(min, max); }

    [[nodiscard]] static std::shared_ptr<TweenedBar> create() { return std::make_shared<TweenedBar>(); }
    [[nodiscard]] static std::shared_ptr<TweenedBar> create(std::int64_t min, std::int64_t max) {
        return std::make_shared<TweenedBar>(min, max);
    }

    // Stores the range only.
    void updateMinMax(std::int64_t min, std::int64_t max) {
        _min = min;
        _max = max;
    }
    // Publishes both amounts as fills.
    void setCurrent(std::int64_t fromAmount, std::int64_t toAmount);
    // The smaller of 1 and (amount - min) / (max - min); 0 for an empty or
    // reversed range.
    [[nodiscard]] float calculatePercentage(std::int64_t amount) const;
    void setFillRate(float rate);
    // Runs action when the fill arrives.
    void setFillFinishCallback(LumEngine::concurrent::Procedure<> action);

private:
    std::int64_t _min = 0;
    std::int64_t _max = 0;
};

}  // namespace LumHost::UI
