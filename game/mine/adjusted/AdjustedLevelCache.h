#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/foundation/LumException.h"
#include "framework/foundation/ToText.h"

namespace Brask::Quarvel {

// The class-wide cache of adjusted rows: key (a map id or a rarity) ->
// (level -> the row built for it, or empty until first asked). A key's
// levels 1 to its level cap are made, empty, when the key is first asked.
// A built row keeps the multipliers of the moment it was built until the
// cache is cleared. Main thread only.
template <class Key, class Adjusted>
class AdjustedLevelCache {
public:
    using Ptr = std::shared_ptr<const Adjusted>;
    using Levels = std::map<std::int32_t, Ptr>;

    // The key's entry; made with levels 1 to levelCount() when missing.
    template <class Count>
    [[nodiscard]] const Levels& levels(const Key& key, Count&& levelCount) {
        auto found = entries_.find(key);
        if (found == entries_.end()) {
            Levels fresh;
            const std::int32_t count = levelCount();
            for (std::int32_t level = 1; level <= count; ++level) fresh.emplace(level, nullptr);
            found = entries_.emplace(key, std::move(fresh)).first;
        }
        return found->second;
    }

    // The row of the key's level, made by build() on first use. Throws
    // KeyNotFoundException for a level outside 1 to the level cap.
    template <class Count, class Build>
    [[nodiscard]] Ptr get(const Key& key, std::int32_t level, Count&& levelCount, Build&& build) {
        static_cast<void>(levels(key, levelCount));
        Ptr& slot = levelSlot(key, level);
        if (!slot) slot = build();
        return slot;
    }

    // Forgets every key.
    void clear() noexcept { entries_.clear(); }

private:
    Ptr& levelSlot(const Key& key, std::int32_t level) {
        Levels& entry = entries_.at(key);
        const auto found = entry.find(level);
        if (found == entry.end()) {
            throw LumEngine::KeyNotFoundException("The given key '" + LumEngine::toText(level) +
                                                  "' was not present in the dictionary.");
        }
        return found->second;
    }

    std::map<Key, Levels> entries_;
};

// The number of rows of a station's level table: its level cap.
template <class Table>
[[nodiscard]] std::int32_t rowCountOf() {
    return static_cast<std::int32_t>(Table::instance()->allValues().size());
}

}  // namespace Brask::Quarvel
