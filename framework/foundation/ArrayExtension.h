#pragma once

#include <cstddef>
#include <iterator>
#include <ranges>
#include <utility>

#include "framework/foundation/LumException.h"

namespace LumEngine {

// Copies into fixed-length arrays (std::array, C arrays, std::span, or a
// std::vector used as one). The length never changes.
struct ArrayExtension {
    // Stores the source's elements at indexes 0, 1, 2 ... in order, over what
    // is there. A source longer than the destination fills it and then throws
    // IndexOutOfRangeException at the first index past the end.
    template <std::ranges::random_access_range D, std::ranges::input_range R>
        requires std::ranges::sized_range<D> &&
                 std::indirectly_writable<std::ranges::iterator_t<D>, std::ranges::range_reference_t<R>>
    static void addRange(D&& destination, R&& source) {
        const auto length = static_cast<std::size_t>(std::ranges::size(destination));
        auto out = std::ranges::begin(destination);
        std::size_t index = 0;
        for (auto&& element : source) {
            if (index == length) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
            out[static_cast<std::ranges::range_difference_t<D>>(index)] = element;
            ++index;
        }
    }
};

}  // namespace LumEngine
