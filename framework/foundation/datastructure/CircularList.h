#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/datastructure/CircularInt.h"

namespace LumEngine::datastructure {

// A fixed list walked round and round by a CircularInt.
template <class T>
class CircularList {
public:
    // A copy of items, at position 0.
    explicit CircularList(std::vector<T> items)
        : index_(static_cast<std::int32_t>(items.size())), items_(std::move(items)) {}

    // The item at the current position. Throws IndexOutOfRangeException on an
    // empty list.
    [[nodiscard]] const T& currentItem() const {
        if (items_.empty()) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
        return items_[static_cast<std::size_t>(static_cast<std::int32_t>(index_))];
    }

    // Advances, then returns the item there. Throws IndexOutOfRangeException
    // on an empty list.
    const T& nextItem() {
        index_.inc();
        return currentItem();
    }

    // Advances the position.
    void inc() noexcept { index_.inc(); }
    // Back to position 0.
    void reset() noexcept { index_.reset(); }

    // The current position.
    [[nodiscard]] std::int32_t currentIdx() const noexcept { return index_; }
    // The number of items.
    [[nodiscard]] std::int32_t count() const noexcept { return static_cast<std::int32_t>(items_.size()); }

private:
    CircularInt index_;
    std::vector<T> items_;
};

}  // namespace LumEngine::datastructure
