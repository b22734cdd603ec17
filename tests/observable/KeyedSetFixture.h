/*
 * Tests build a KeyedSet from plain Items through setOf, act on it, and compare what it holds with
 * plain vectors read back by valuesOf or items. Watched goes further: it attaches recorders to the
 * set and to its keys, values and pairs before the test acts, so the trails cover only the test's
 * own changes. Trails show {2, "b"} as 2b, the same text toString gives.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/datastructure/Pair.h"
#include "framework/observable/KeyedSet.h"
#include "framework/observable/KeyedSetExtension.h"
#include "framework/observable/ObservableExtension.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MapShadow.h"
#include "tests/support/SeqShadow.h"

// The value records, sets and watchers the keyed-set tests share.
namespace KeyedSetFixture {


using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;

// A saved record by value: the key is its id.
struct Item {
    int id = 0;
    std::string name;
    friend bool operator==(const Item&, const Item&) = default;
    [[nodiscard]] std::string toString() const { return std::to_string(id) + name; }
};
using Items = std::vector<Item>;
using ItemSet = KeyedSet<int, Item>;
using P = datastructure::Pair<int, Item>;

inline std::shared_ptr<ItemSet> setOf(const Items& items) {
    return ItemSet::create(items, [](const Item& item) { return item.id; });
}

inline Items valuesOf(const ItemSet& set) {
    Items out;
    for (const auto& [key, value] : set) out.push_back(value);
    return out;
}

template <class T>
inline std::vector<T> items(const SeqPtr<T>& seq) {
    std::vector<T> out;
    for (std::int32_t i = 0; i < seq->count(); ++i) out.push_back(seq->get(i));
    return out;
}

struct Watched {
    explicit Watched(const Items& content)
        : set(setOf(content)), shadow(set), keys(set->keys()), values(set->values()), pairs(set->pairs()) {}
    // Must stay the first member: members are initialised in declaration order, and the recorders
    // below are built from set.
    std::shared_ptr<ItemSet> set;
    LumTest::MapShadow<int, Item> shadow;
    LumTest::SeqShadow<int> keys;
    LumTest::SeqShadow<Item> values;
    LumTest::SeqShadow<P> pairs;
};

}  // namespace KeyedSetFixture
