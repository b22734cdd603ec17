#pragma once

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <vector>

#include "framework/observable/KeyedSet.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/Seq.h"

namespace LumEngine::observable {

// Rewrites that bring a list in step with a replacement.
struct ObservableExtension {
    // Trims first (last first), then updates positions in order and appends
    // the rest. The replacement's count and elements are read at every step.
    template <class T>
    static void replaceAll(MutableSeq<T>& sequence, const Seq<T>& replacement) {
        replaceAllWith(sequence, [&] { return replacement.count(); }, [&](std::int32_t i) { return replacement.get(i); });
    }
    template <class T>
    static void replaceAll(MutableSeq<T>& sequence, const std::vector<T>& replacement) {
        replaceAllWith(sequence, [&] { return static_cast<std::int32_t>(replacement.size()); },
                       [&](std::int32_t i) { return replacement[static_cast<std::size_t>(i)]; });
    }

    // Makes the set hold exactly the replacement's values: each is upserted
    // in order (an update is reported even for an unchanged value), then
    // every key the replacement did not contain is removed, in the order of
    // the live keys sequence (which this builds if it did not exist).
    template <class K, class V, std::ranges::input_range R>
    static void replaceAll(KeyedSet<K, V>& sequence, R&& replacement) {
        const SeqPtr<K> live = sequence.keys();
        std::vector<K> stale;
        stale.reserve(static_cast<std::size_t>(live->count()));
        for (std::int32_t i = 0; i < live->count(); ++i) stale.push_back(live->get(i));
        for (auto&& v : replacement) {
            V value(v);
            const auto it = std::find(stale.begin(), stale.end(), sequence.keyOf(value));
            if (it != stale.end()) stale.erase(it);
            sequence.upsert(std::move(value));
        }
        for (const K& key : stale) sequence.remove(key);
    }

private:
    template <class T, class Count, class At>
    static void replaceAllWith(MutableSeq<T>& sequence, Count count, At at) {
        if (count() <= 0) {
            sequence.clear();
            return;
        }
        if (count() < sequence.count()) {
            for (std::int32_t i = sequence.count() - 1; i >= count(); --i) sequence.removeAt(i);
        }
        for (std::int32_t i = 0; i < count(); ++i) {
            if (i < sequence.count()) {
                sequence.update(i, at(i));
            } else {
                sequence.add(at(i));
            }
        }
    }
};

}  // namespace LumEngine::observable
