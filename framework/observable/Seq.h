#pragma once

#include <cstdint>
#include <memory>

#include "framework/observable/ChangeEvents.h"
#include "framework/observable/IEnumeratorCV.h"

namespace LumEngine::observable {

// An observable, read-only, integer-indexed sequence. Every event index is the
// position right after that one change, so replaying the events (or a batch's
// records) in order on a copy of the earlier content reproduces the sequence.
template <class T>
class Seq : public BulkChangeEvents<std::int32_t, T>, public IEnumerableCV<T> {
public:
    using value_type = T;

    // The element at idx; throws ArgumentOutOfRangeException outside 0..count-1
    // (views may throw their own kind).
    [[nodiscard]] virtual T get(std::int32_t idx) const = 0;
    [[nodiscard]] virtual std::int32_t count() const = 0;

    [[nodiscard]] T operator[](std::int32_t idx) const { return get(idx); }
};

template <class T>
using SeqPtr = std::shared_ptr<Seq<T>>;

}  // namespace LumEngine::observable
