#pragma once

#include <cstdint>
#include <memory>

#include "framework/ui/element/UIElement.h"

namespace LumHost::UI {

// A bar over a 64-bit range: publishes "current" (the amount above the
// minimum), "max" (the range's size) and "fillPercent" (0 to 1).
class SimpleBar : public UIElement {
public:
    // Only "fillPercent" 0 (and "enable") until a range or amount is set.
    SimpleBar();

    [[nodiscard]] static std::shared_ptr<SimpleBar> create() { return std::make_shared<SimpleBar>(); }
    [[nodiscard]] static std::shared_ptr<SimpleBar> create(std::int64_t min, std::int64_t max);
    // At max when full, else at min; capped.
    [[nodiscard]] static std::shared_ptr<SimpleBar> create(std::int64_t min, std::int64_t max, bool full, bool invert);

    // Stores the amount (clamped into the range when capped) and publishes
    // the three keys; invert counts the fill from the other end.
    void setCurrent(std::int64_t amount, bool capped, bool invert);
    // A new range; the kept amount is set again, so all three keys are
    // published again.
    virtual void updateMinMax(std::int64_t min, std::int64_t max);

    [[nodiscard]] std::int64_t current() const noexcept { return _current; }
    [[nodiscard]] std::int64_t currentRelative() const noexcept;
    [[nodiscard]] std::int64_t min() const noexcept { return _min; }
    [[nodiscard]] std::int64_t max() const noexcept { return _max; }
    [[nodiscard]] float fillPercent() const;
    void setFillPercent(float fill);

    // (amount - min) / (max - min), not clamped; 0 for an empty or reversed range.
    [[nodiscard]] float calculatePercentage(std::int64_t amount) const;

protected:
    std::int64_t _min = 0;
    std::int64_t _max = 0;
    std::int64_t _current = 0;
    bool _capped = false;
    bool _invert = false;
};

}  // namespace LumHost::UI
