#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/Map.h"
#include "framework/observable/MutableMap.h"
#include "framework/observable/Seq.h"

namespace LumTest {

using IntMap = LumEngine::observable::MutableMap<std::string, int>;
using IntEntries = std::vector<std::pair<std::string, int>>;

// A map holding the entries, added in order.
inline std::shared_ptr<IntMap> intMapOf(const IntEntries& entries) {
    auto map = IntMap::create();
    for (const auto& [k, v] : entries) map->add(k, v);
    return map;
}

// A sequence's content, read through its indexer.
template <class T>
std::vector<T> itemsOf(const LumEngine::observable::SeqPtr<T>& seq) {
    std::vector<T> out;
    for (std::int32_t i = 0; i < seq->count(); ++i) out.push_back(seq->get(i));
    return out;
}

// A map's entries as its enumeration gives them.
template <class K, class V>
std::vector<std::pair<K, V>> entriesOf(const LumEngine::observable::Map<K, V>& map) {
    std::vector<std::pair<K, V>> out;
    for (const auto& entry : map) out.push_back(entry);
    return out;
}

// Checks get, tryGetValue and containsKey for every entry, and that absent
// is missing from all three (get failing with KeyNotFoundException).
template <class K, class V>
void expectLookups(const LumEngine::observable::Map<K, V>& map, const std::vector<std::pair<K, V>>& entries,
                   const K& absent) {
    for (const auto& [key, value] : entries) {
        EXPECT_TRUE(map.containsKey(key)) << key;
        EXPECT_EQ(map.get(key), value) << key;
        V found{};
        EXPECT_TRUE(map.tryGetValue(key, found)) << key;
        EXPECT_EQ(found, value) << key;
    }
    V found{};
    EXPECT_FALSE(map.containsKey(absent));
    EXPECT_FALSE(map.tryGetValue(absent, found));
    EXPECT_THROW((void)map.get(absent), LumEngine::KeyNotFoundException);
}

// Checks that read fails with NotSupportedException and the map views' text.
inline void expectNotSupported(const std::function<void()>& read) {
    try {
        read();
        ADD_FAILURE() << "no exception";
    } catch (const LumEngine::NotSupportedException& e) {
        EXPECT_EQ(e.message(), "Currently not supported, can be implemented if required.");
    }
}

}  // namespace LumTest
