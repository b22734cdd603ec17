#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

namespace Brask::Quarvel {

// Rows grouped by a key, each group in the order the rows came; a key
// without rows gives an empty group. A value; rebuilt, never updated.
template <class K, class Row>
class RowLookup {
public:
    RowLookup() = default;

    // Groups rows by keyOf(row).
    template <class KeyOf>
    RowLookup(const std::vector<Row>& rows, KeyOf keyOf) {
        for (const Row& row : rows) groups_[keyOf(row)].push_back(row);
    }

    // The rows of key, in their order.
    [[nodiscard]] const std::vector<Row>& operator[](const K& key) const {
        static const std::vector<Row> none;
        const auto found = groups_.find(key);
        return found == groups_.end() ? none : found->second;
    }

    // Whether any row has key.
    [[nodiscard]] bool contains(const K& key) const { return groups_.contains(key); }

private:
    std::unordered_map<K, std::vector<Row>> groups_;
};

}  // namespace Brask::Quarvel
