/*
 * Turns an amount and a range into the three published bar keys. A new amount and a new range both
 * end in setCurrent, which stores the amount with its two flags and publishes the fill last; the
 * stored values let updateMinMax repeat the call.
 */
#include "framework/ui/bar/SimpleBar.h"

#include <algorithm>

#include "framework/foundation/IntMath.h"
#include "framework/ui/binder/BinderProperty.h"

namespace LumHost::UI {

using LumEngine::IntMath::wrapSub;

SimpleBar::SimpleBar() { setFillPercent(0.0f); }

std::shared_ptr<SimpleBar> SimpleBar::create(std::int64_t min, std::int64_t max) {
    auto bar = create();
    bar->updateMinMax(min, max);
    return bar;
}

std::shared_ptr<SimpleBar> SimpleBar::create(std::int64_t min, std::int64_t max, bool full, bool invert) {
    // The range goes in first because the capped amount is clamped against it.
    auto bar = create(min, max);
    bar->setCurrent(full ? max : min, true, invert);
    return bar;
}

std::int64_t SimpleBar::currentRelative() const noexcept { return wrapSub(_current, _min); }

float SimpleBar::fillPercent() const { return get(BinderProperty::fillPercentProperty).as<float>(); }

void SimpleBar::setFillPercent(float fill) { set(BinderProperty::fillPercentProperty, fill); }

void SimpleBar::setCurrent(std::int64_t amount, bool capped, bool invert) {
    _capped = capped;
    _invert = invert;
    // The clamped amount is the one kept: 80 capped at 50 stays 50 when the maximum later grows to
    // 100. A reversed range yields _min.
    if (capped) amount = std::max(_min, std::min(_max, amount));
    _current = amount;
    set(BinderProperty::currentValueProperty, wrapSub(amount, _min));
    // A maximum of 0 shows "-", also when the minimum lies below it: the
    // test is on the maximum itself, not on the range.
    if (_max != 0) {
        set(BinderProperty::maxProperty, wrapSub(_max, _min));
    } else {
        set(BinderProperty::maxProperty, "-");
    }
    // For 150 in a range of 100 to 300 the fill is 50 / 200 = 0.25, or 0.75 inverted. Below the
    // minimum it stays 0 before inverting; above the maximum it is 1, even for an empty range.
    float fill = 0.0f;
    if (amount > _max) {
        fill = 1.0f;
    } else if (amount >= _min && _max > _min) {
        fill = static_cast<float>(wrapSub(amount, _min)) / static_cast<float>(wrapSub(_max, _min));
    }
    if (invert) fill = 1.0f - fill;
    setFillPercent(fill);
}

void SimpleBar::updateMinMax(std::int64_t min, std::int64_t max) {
    _min = min;
    _max = max;
    setCurrent(_current, _capped, _invert);
}

float SimpleBar::calculatePercentage(std::int64_t amount) const {
    if (_max <= _min) return 0.0f;
    return static_cast<float>(wrapSub(amount, _min)) / static_cast<float>(wrapSub(_max, _min));
}

}  // namespace LumHost::UI
