#pragma once

#include <string>

#include "framework/foundation/LumException.h"
#include "framework/foundation/ToText.h"

namespace Brask::Quarvel {

// The row of `Table` under key, for code that cannot go on without it.
// Throws KeyNotFoundException naming the table and the key when it is absent.
template <class Table, class Key>
[[nodiscard]] typename Table::Row requiredRow(const Key& key) {
    typename Table::Row row;
    if (!Table::instance()->tryGetValue(key, row) || !row) {
        throw LumEngine::KeyNotFoundException(std::string(Table::fullName) + " Key: " + LumEngine::toText(key) +
                                              " not found.");
    }
    return row;
}

}  // namespace Brask::Quarvel
