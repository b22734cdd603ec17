#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/NaturalOrder.h"

namespace LumEngine {

// A comparer giving a three-way result (negative: smaller, zero: equal,
// positive: greater) for two items of T.
template <class C, class T>
concept HeapComparer = requires(const C& compare, const T& a, const T& b) {
    { compare(a, b) < 0 } -> std::convertible_to<bool>;
};

// An array-backed binary min-heap; the scheduler keeps its task queues in it.
//
// Contract:
// - `top` and `pop` give a smallest item by `Compare` (by default the order
//   the items give themselves, see NaturalOrder). Among equal items no order
//   is promised except the one the sift rules give: an item pushed onto an
//   equal parent stays below it, and a child equal to its parent never moves
//   up. So of two equal items pushed one after the other into an empty heap,
//   the first comes out first; longer runs of equal items come out in no
//   fixed order.
// - `top` and `pop` on an empty heap throw InvalidOperationException
//   "Heap size was zero" and change nothing.
// - Pointer-like items are never absent: pushing one throws
//   ArgumentNullException.
// - The capacity starts at DEFAULT_SIZE and doubles when full; it never
//   shrinks, not even on `clear`. Popped and cleared items are released.
// - Enumeration yields the items in ascending order from a sorted copy that
//   is rebuilt only after a change; the heap's own storage keeps heap order.
//   A cursor walks the copy it started with, so changing the heap during an
//   enumeration does not disturb it.
// - Not thread-safe; enumeration refreshes a cache even through a const heap.
template <class T, class Compare = NaturalOrder>
    requires HeapComparer<Compare, T>
class Heap {
    using Sorted = std::vector<T>;

public:
    static constexpr std::int32_t DEFAULT_SIZE = 16;

    // A one-pass cursor over the ascending copy of the items.
    class Cursor {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = const T&;
        using pointer = const T*;
        using iterator_concept = std::input_iterator_tag;

        Cursor() = default;

        [[nodiscard]] reference operator*() const { return (*sorted_)[index_]; }
        [[nodiscard]] pointer operator->() const { return &(*sorted_)[index_]; }
        Cursor& operator++() {
            ++index_;
            return *this;
        }
        void operator++(int) { ++index_; }
        [[nodiscard]] friend bool operator==(const Cursor& c, std::default_sentinel_t) noexcept {
            return !c.sorted_ || c.index_ >= c.sorted_->size();
        }

    private:
        friend class Heap;
        explicit Cursor(std::shared_ptr<const Sorted> sorted) : sorted_(std::move(sorted)) {}

        std::shared_ptr<const Sorted> sorted_;
        std::size_t index_ = 0;
    };

    // An empty heap with capacity DEFAULT_SIZE.
    Heap() : Heap(Compare{}) {}
    explicit Heap(Compare compare) : compare_(std::move(compare)) { buffer_.reserve(DEFAULT_SIZE); }

    // Adds t in O(log n); allocates only when the capacity doubles.
    // Throws ArgumentNullException for an absent pointer-like item.
    void push(T t) {
        if constexpr (PointerLike<T>) {
            if (t == nullptr) throw ArgumentNullException("Heap item was null");
        }
        if (size() == bufferSize_) expand();
        sorted_.reset();
        buffer_.push_back(std::move(t));
        std::size_t i = buffer_.size() - 1;
        while (i > 0) {
            const std::size_t parent = (i - 1) / 2;
            if (!less(buffer_[i], buffer_[parent])) break;
            std::swap(buffer_[i], buffer_[parent]);
            i = parent;
        }
    }

    // A smallest item, left in place. Throws InvalidOperationException
    // "Heap size was zero" on an empty heap.
    [[nodiscard]] const T& top() const {
        if (buffer_.empty()) throw InvalidOperationException("Heap size was zero");
        return buffer_.front();
    }

    // Removes and returns a smallest item in O(log n). Throws
    // InvalidOperationException "Heap size was zero" on an empty heap.
    T pop() {
        if (buffer_.empty()) throw InvalidOperationException("Heap size was zero");
        sorted_.reset();
        T result = std::move(buffer_.front());
        if (buffer_.size() > 1) buffer_.front() = std::move(buffer_.back());
        buffer_.pop_back();
        heapify(0);
        return result;
    }

    // The number of items.
    [[nodiscard]] std::int32_t size() const noexcept { return static_cast<std::int32_t>(buffer_.size()); }

    // The capacity: 16, 32, 64, ... as the heap has grown.
    [[nodiscard]] std::int32_t bufferSize() const noexcept { return bufferSize_; }

    // Removes every item; the capacity stays.
    void clear() noexcept {
        sorted_.reset();
        buffer_.clear();
    }

    // The items in ascending order (equal items in no fixed order).
    [[nodiscard]] Cursor begin() const {
        if (!sorted_) {
            auto sorted = std::make_shared<Sorted>(buffer_);
            std::sort(sorted->begin(), sorted->end(),
                      [this](const T& a, const T& b) { return less(a, b); });
            sorted_ = std::move(sorted);
        }
        return Cursor(sorted_);
    }
    [[nodiscard]] std::default_sentinel_t end() const noexcept { return {}; }

private:
    [[nodiscard]] bool less(const T& a, const T& b) const { return compare_(a, b) < 0; }

    void expand() {
        if (bufferSize_ > std::numeric_limits<std::int32_t>::max() / 2)
            throw InvalidOperationException("Heap capacity exceeded");
        const std::int32_t doubled = bufferSize_ * 2;
        buffer_.reserve(static_cast<std::size_t>(doubled));
        bufferSize_ = doubled;
    }

    // Sifts the item at i down; of two equal smaller children the left rises.
    void heapify(std::size_t i) {
        const std::size_t n = buffer_.size();
        for (;;) {
            const std::size_t left = 2 * i + 1;
            if (left >= n) return;
            std::size_t smallest = less(buffer_[left], buffer_[i]) ? left : i;
            const std::size_t right = left + 1;
            if (right < n && less(buffer_[right], buffer_[smallest])) smallest = right;
            if (smallest == i) return;
            std::swap(buffer_[i], buffer_[smallest]);
            i = smallest;
        }
    }

    Compare compare_;
    std::vector<T> buffer_;  // heap order; reserved to bufferSize_
    std::int32_t bufferSize_ = DEFAULT_SIZE;
    mutable std::shared_ptr<const Sorted> sorted_;  // absent while dirty
};

}  // namespace LumEngine
