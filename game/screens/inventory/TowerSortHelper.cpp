/*
 * Sorts towers and managers for the inventory lists by rarity, ID, level or DPS. The three
 * sortList overloads share one template, which picks a key and a comparison for the order and
 * passes both to sortByKey. Lists are taken by value, so a caller that passes an lvalue keeps its
 * own list unchanged, even when a missing tower row makes a DPS sort throw.
 */
#include "game/screens/inventory/TowerSortHelper.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <numeric>
#include <string>
#include <type_traits>

#include "framework/foundation/LumException.h"
#include "game/mine/towers/TowerDps.h"
#include "game/shell/numbers/BigIntFloat.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {
namespace {

// Stable sort on a key read once per item: the rarity and DPS keys look rows
// up, which a comparator would repeat n log n times.
template <class Item, class KeyOf, class Less>
std::vector<Item> sortByKey(std::vector<Item> items, KeyOf keyOf, Less less) {
    using Key = std::remove_cvref_t<std::invoke_result_t<KeyOf, const Item&>>;
    // Keys are stored by value even when keyOf returns a reference, so they do not depend on the
    // items that are moved out later.
    std::vector<Key> keys;
    keys.reserve(items.size());
    for (const auto& item : items) keys.push_back(keyOf(item));
    // Positions are sorted instead of items, which keeps each key matched to its item. Keys 30,
    // 10, 20 with std::less give the order 1, 2, 0.
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return less(keys[a], keys[b]); });
    std::vector<Item> sorted;
    sorted.reserve(items.size());
    // Each position occurs exactly once in order, so no item is read after it has been moved from.
    for (const std::size_t i : order) sorted.push_back(std::move(items[i]));
    return sorted;
}

// Rarity with the ID as tie-breaker, so characters of equal rarity do not depend on inventory
// order.
struct RarityKey {
    std::int32_t rarity;
    std::string id;
};

template <class Item>
std::vector<Item> sortCharacters(std::vector<Item> items, Sorting order) {
    const auto byId = [](const Item& item) -> const std::string& { return item->id; };
    const auto byRarity = [](const Item& item) { return RarityKey{item->rarity(), item->id}; };
    switch (order) {
        // Only the rarity changes direction between the two star orders; equal rarities run by
        // ascending ID in both.
        case Sorting::STARUP:
            return sortByKey(std::move(items), byRarity, [](const RarityKey& a, const RarityKey& b) {
                return a.rarity != b.rarity ? a.rarity < b.rarity : a.id < b.id;
            });
        case Sorting::STARDOWN:
            return sortByKey(std::move(items), byRarity, [](const RarityKey& a, const RarityKey& b) {
                return a.rarity != b.rarity ? a.rarity > b.rarity : a.id < b.id;
            });
        // IDs compare as text, character by character, so "a10" comes before "a9" in the ascending
        // order.
        case Sorting::IDUP: return sortByKey(std::move(items), byId, std::greater<>{});
        case Sorting::IDDOWN: return sortByKey(std::move(items), byId, std::less<>{});
        case Sorting::LVUP:
        case Sorting::LVDOWN:
        case Sorting::DPSUP:
        case Sorting::DPSDOWN:
            // The choice must be made at compile time: the tower branch reads level and would not
            // compile for manager items.
            if constexpr (std::is_same_v<Item, TowerItemPtr>) {
                const auto byLevel = [](const TowerItemPtr& tower) { return tower->level; };
                const auto byDps = [](const TowerItemPtr& tower) {
                    TowerInfoManager::Row row;
                    // A DPS sort needs every tower's row. The exception leaves before anything is
                    // reordered, and the panel's refreshTab answers it by keeping inventory order.
                    if (!TowerInfoManager::instance()->tryGetValue(tower->id, row) || !row) {
                        throw LumEngine::KeyNotFoundException("No tower row: " + tower->id);
                    }
                    return TowerDps::atLevel(*row, tower->level);
                };
                // Up is ascending here, and towers with equal keys keep their incoming order
                // because the sort is stable.
                if (order == Sorting::LVUP) return sortByKey(std::move(items), byLevel, std::less<>{});
                if (order == Sorting::LVDOWN) return sortByKey(std::move(items), byLevel, std::greater<>{});
                if (order == Sorting::DPSUP) return sortByKey(std::move(items), byDps, std::less<>{});
                return sortByKey(std::move(items), byDps, std::greater<>{});
            } else {
                // Managers have no level or DPS; the screens never ask.
                return items;
            }
    }
    // Reached only by a value outside the enum's members; the items go back in the order they
    // came.
    Platform::Debug::logError("Case not handled");
    return items;
}

}  // namespace

std::vector<TowerItemPtr> TowerSortHelper::sortList(std::vector<TowerItemPtr> items, Sorting order) {
    return sortCharacters(std::move(items), order);
}

std::vector<BankManagerItemPtr> TowerSortHelper::sortList(std::vector<BankManagerItemPtr> items, Sorting order) {
    return sortCharacters(std::move(items), order);
}

std::vector<ElevatorManagerItemPtr> TowerSortHelper::sortList(std::vector<ElevatorManagerItemPtr> items,
                                                              Sorting order) {
    return sortCharacters(std::move(items), order);
}

}  // namespace Brask::Quarvel
