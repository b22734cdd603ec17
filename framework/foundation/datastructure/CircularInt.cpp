/*
 * Steps a position by comparing it with its bounds rather than taking a remainder, so a size of 0
 * involves no division.
 */
#include "framework/foundation/datastructure/CircularInt.h"

#include "framework/foundation/LumException.h"

namespace LumEngine::datastructure {

CircularInt::CircularInt(std::int32_t size) : size_(size) {
    if (size < 0) throw ArgumentOutOfRangeException("A circular counter needs a size of 0 or more");
}

CircularInt& CircularInt::inc() noexcept {
    // With size 3, 1 becomes 2 and 2 becomes 0.
    value_ = value_ + 1 < size_ ? value_ + 1 : 0;
    return *this;
}

CircularInt& CircularInt::dec() noexcept {
    // With size 0 neither branch runs, so the position stays at 0 instead of becoming -1.
    if (value_ - 1 >= 0) {
        value_ = value_ - 1;
    } else if (size_ > 0) {
        value_ = size_ - 1;
    }
    return *this;
}

std::string CircularInt::toString() const { return std::to_string(value_); }

}  // namespace LumEngine::datastructure
