#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"

namespace LumEngine::datastructure {

// A stack that can also remove an item from its middle.
template <class T>
class PluckableStack {
public:
    // The number of items.
    [[nodiscard]] std::int32_t Count() const noexcept { return static_cast<std::int32_t>(stack_.size()); }

    // Puts item on top.
    void push(T item) { stack_.push_back(std::move(item)); }

    // Removes and returns the top item. Throws InvalidOperationException
    // "Stack is empty!" on an empty stack.
    T pop() {
        requireItems();
        T top = std::move(stack_.back());
        stack_.pop_back();
        return top;
    }

    // The top item, left in place. Throws InvalidOperationException
    // "Stack is empty!" on an empty stack.
    [[nodiscard]] const T& peek() const {
        requireItems();
        return stack_.back();
    }

    // Removes the first item equal to itemToRemove counted from the bottom;
    // whether there was one.
    bool pluck(const T& itemToRemove) {
        const auto it = std::find(stack_.begin(), stack_.end(), itemToRemove);
        if (it == stack_.end()) return false;
        stack_.erase(it);
        return true;
    }

private:
    void requireItems() const {
        if (stack_.empty()) throw InvalidOperationException("Stack is empty!");
    }

    std::vector<T> stack_;  // bottom first
};

}  // namespace LumEngine::datastructure
