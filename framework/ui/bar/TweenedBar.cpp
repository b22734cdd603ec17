/*
 * Publishes the start and end of a fill run as one boxed pair, so a listener gets both together,
 * and beside it the rate and the arrival callback.
 */
#include "framework/ui/bar/TweenedBar.h"

#include <algorithm>

#include "framework/foundation/IntMath.h"
#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/element/ElementValues.h"

namespace LumHost::UI {

float TweenedBar::calculatePercentage(std::int64_t amount) const {
    if (_max <= _min) return 0.0f;
    using LumEngine::IntMath::wrapSub;
    // Capped above but not below: in a range of 0 to 200, 260 gives 1 and -50 gives -0.25.
    return std::min(1.0f, static_cast<float>(wrapSub(amount, _min)) / static_cast<float>(wrapSub(_max, _min)));
}

void TweenedBar::setCurrent(std::int64_t fromAmount, std::int64_t toAmount) {
    set(BinderProperty::fillPercentProperty, boxed(FillRange(calculatePercentage(fromAmount), calculatePercentage(toAmount))));
}

void TweenedBar::setFillRate(float rate) { set(BinderProperty::fillRateProperty, rate); }

// Wraps action in the two-argument form that setCallback is given here; both arguments are
// ignored.
void TweenedBar::setFillFinishCallback(LumEngine::concurrent::Procedure<> action) {
    setCallback(BinderProperty::fillFinishCBProperty,
                [action = std::move(action)](const Dynamic&, const std::vector<Dynamic>&) { action(); });
}

}  // namespace LumHost::UI
