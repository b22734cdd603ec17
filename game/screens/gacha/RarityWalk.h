#pragma once

#include <vector>

namespace Brask::Quarvel {

// The row a fraction v falls on: the first whose share reaches what is left
// of v (equality wins), v shrinking by each share passed. A share of 0 wins
// only on exactly 0 left. Null when v outlasts every row.
template <class Row>
[[nodiscard]] const Row* walkRarity(const std::vector<Row>& rows, float v) {
    for (const Row& row : rows) {
        if (v <= row.percentage) return &row;
        v -= row.percentage;
    }
    return nullptr;
}

}  // namespace Brask::Quarvel
