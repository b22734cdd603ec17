#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/observable/RangeImpl.h"

namespace LumEngine::observable {

// The window on the first takeAmount elements of its source.
template <class V>
class TakeLeft final : public RangeImpl<V> {
    using Base = RangeImpl<V>;

public:
    // Throws ArgumentOutOfRangeException for a negative amount and
    // ArgumentNullException for an absent source.
    [[nodiscard]] static std::shared_ptr<TakeLeft> create(SeqPtr<V> origCol, std::int32_t takeAmount,
                                                         bool strictSizing = false) {
        if (takeAmount < 0) throw ArgumentOutOfRangeException("a window cannot take a negative amount");
        return Base::template make<TakeLeft>(IndexRange(0, takeAmount), std::move(origCol), strictSizing);
    }

    TakeLeft(typename Base::Token token, SeqPtr<V> origCol, bool strictSizing)
        : Base(token, std::move(origCol), strictSizing) {}
};

}  // namespace LumEngine::observable
