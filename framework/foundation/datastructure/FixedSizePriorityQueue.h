#pragma once

#include <cstdint>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/datastructure/PriorityQueue.h"

namespace LumEngine::datastructure {

// A PriorityQueue holding at most `size` entries: enqueueing into a full
// queue first drops its head (what `dequeue` would return), so the new value
// is always admitted.
template <class TKey, class TVal>
class FixedSizePriorityQueue : public PriorityQueue<TKey, TVal> {
    using Base = PriorityQueue<TKey, TVal>;

public:
    // An empty queue bounded by size, which should be at least 1.
    explicit FixedSizePriorityQueue(std::int32_t size) : size(size) {}

    // Drops the head when full, then enqueues. With a bound below 1 the queue
    // is always full with nothing to drop: throws InvalidOperationException.
    void enqueue(TKey priority, TVal val) override {
        if (this->count() >= size) {
            if (this->values.empty())
                throw InvalidOperationException("The queue is full and holds no entry to drop");
            this->values.erase(this->values.begin());
        }
        Base::enqueue(std::move(priority), std::move(val));
    }

private:
    std::int32_t size;
};

}  // namespace LumEngine::datastructure
