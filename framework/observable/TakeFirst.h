#pragma once

#include <memory>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/observable/Range.h"
#include "framework/observable/RangeImpl.h"
#include "framework/observable/SingleSeq.h"

namespace LumEngine::observable {

// A window that is also a single value.
template <class V>
class SingleRange : public SingleSeq<V>, public RangeControl {};

// The window on the first element of its source, readable as a single value.
template <class V>
class TakeFirst final : public RangeImpl<V, SingleRange<V>> {
    using Base = RangeImpl<V, SingleRange<V>>;

public:
    // Throws ArgumentNullException for an absent source.
    [[nodiscard]] static std::shared_ptr<TakeFirst> create(SeqPtr<V> origCol, bool strictSizing = false) {
        return Base::template make<TakeFirst>(IndexRange(0, 1), std::move(origCol), strictSizing);
    }

    TakeFirst(typename Base::Token token, SeqPtr<V> origCol, bool strictSizing)
        : Base(token, std::move(origCol), strictSizing) {}

    // The first element; throws LumException "Empty sequence!" when there is none.
    [[nodiscard]] V content() const override {
        if (this->count() == 0) throw LumException("Empty sequence!");
        return this->get(0);
    }

    // Whether there is a first element; out gets it, or V's default.
    [[nodiscard]] bool tryGetContent(V& out) const override {
        if (this->count() <= 0) {
            out = V{};
            return false;
        }
        out = this->get(0);
        return true;
    }
};

}  // namespace LumEngine::observable
