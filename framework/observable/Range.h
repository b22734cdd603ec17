#pragma once

#include <cstdint>
#include <memory>

#include "framework/foundation/concurrent/Event.h"
#include "framework/foundation/datastructure/Pair.h"
#include "framework/observable/Seq.h"

namespace LumEngine::observable {

// A half-open range [a, b) of source positions.
using IndexRange = datastructure::Pair<std::int32_t, std::int32_t>;

// The movable range of a window, apart from its elements (a window that is
// also a single value implements it beside `SingleSeq`).
class RangeControl {
public:
    virtual ~RangeControl() = default;

    // Fired after every change of the range.
    [[nodiscard]] virtual concurrent::Event<>& onRangeChanged() const = 0;
    // Fired after every source change the window has handled.
    [[nodiscard]] virtual concurrent::Event<>& onMaxChanged() const = 0;
    // The source positions shown: a the first, b the one after the last.
    [[nodiscard]] virtual IndexRange range() const = 0;
    // Moves the window: one batch of removals and additions, then
    // `onRangeChanged`. Throws ArgumentOutOfRangeException unless 0 <= a <= b.
    virtual void setRange(IndexRange value) = 0;
    // The source's count.
    [[nodiscard]] virtual std::int32_t max() const = 0;

protected:
    RangeControl() = default;
    RangeControl(const RangeControl&) = default;
    RangeControl& operator=(const RangeControl&) = default;
};

// A sequence showing the source elements at positions a to b - 1.
template <class V>
class Range : public Seq<V>, public RangeControl {};

template <class V>
using RangePtr = std::shared_ptr<Range<V>>;

}  // namespace LumEngine::observable
