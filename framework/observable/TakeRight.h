#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/RangeImpl.h"

namespace LumEngine::observable {

// The window on the last takeAmount elements of its source. After every
// handled source change it sets its range to the tail again, which rebuilds
// its whole content (one rebuild batch and `onRangeChanged` follow the
// window's own events for the change).
template <class V>
class TakeRight final : public RangeImpl<V> {
    using Base = RangeImpl<V>;

public:
    // Throws ArgumentOutOfRangeException for a negative amount and
    // ArgumentNullException for an absent source.
    [[nodiscard]] static std::shared_ptr<TakeRight> create(SeqPtr<V> origCol, std::int32_t takeAmount,
                                                          bool strictSizing = false) {
        if (takeAmount < 0) throw ArgumentOutOfRangeException("a window cannot take a negative amount");
        auto window = Base::template make<TakeRight>(IndexRange(0, takeAmount), std::move(origCol), takeAmount,
                                                     strictSizing);
        TakeRight* const self = window.get();
        window->maxChangedReg_ = window->onMaxChanged().register_([self] { self->showTail(); });
        window->showTail();
        return window;
    }

    TakeRight(typename Base::Token token, SeqPtr<V> origCol, std::int32_t takeAmount, bool strictSizing)
        : Base(token, std::move(origCol), strictSizing), takeAmount_(takeAmount) {}

private:
    void showTail() {
        const std::int32_t count = this->max();
        this->setRange(IndexRange(std::max(0, count - takeAmount_), count));
    }

    std::int32_t takeAmount_;
    concurrent::RegistrationPtr maxChangedReg_;
};

}  // namespace LumEngine::observable
