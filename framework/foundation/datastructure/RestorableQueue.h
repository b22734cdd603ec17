#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"

namespace LumEngine::datastructure {

// A queue over a fixed list that can be read again from the start.
template <class T>
class RestorableQueue {
public:
    // A copy of items, read from the first.
    explicit RestorableQueue(std::vector<T> items) : items_(std::move(items)) {}

    // The item at the read position; moves the position on. Throws
    // InvalidOperationException when nothing is left to read.
    const T& dequeue() {
        const T& item = peek();
        ++index_;
        return item;
    }

    // The item at the read position, which stays. Throws
    // InvalidOperationException when nothing is left to read.
    [[nodiscard]] const T& peek() const {
        if (currentCount() <= 0)
            throw InvalidOperationException("Operation is not valid due to the current state of the object.");
        return items_[static_cast<std::size_t>(index_)];
    }

    // The number of items.
    [[nodiscard]] std::int32_t totalCount() const noexcept { return static_cast<std::int32_t>(items_.size()); }
    // The number of items still to be read.
    [[nodiscard]] std::int32_t currentCount() const noexcept { return totalCount() - index_; }

    // Back to the first item.
    void restore() noexcept { index_ = 0; }

private:
    std::int32_t index_ = 0;
    std::vector<T> items_;
};

}  // namespace LumEngine::datastructure
