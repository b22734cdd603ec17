#pragma once

#include <cstdint>

#include "framework/foundation/IntMath.h"

namespace LumHost::scheduler {

// Advances a task-number counter and returns the new number: wraps from the
// largest to the smallest 32-bit value and skips 0, the number a pooled
// record carries (a handle with 0 would cancel whatever the record carries next).
[[nodiscard]] inline std::int32_t advanceTaskNumber(std::int32_t& counter) noexcept {
    counter = LumEngine::IntMath::wrapAdd(counter, std::int32_t{1});
    if (counter == 0) counter = 1;
    return counter;
}

}  // namespace LumHost::scheduler
