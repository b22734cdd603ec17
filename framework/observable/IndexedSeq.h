#pragma once

#include "framework/observable/Seq.h"

namespace LumEngine::observable {

// A sequence that can also be read by key.
template <class K, class V>
class IndexedSeq : public Seq<V> {
public:
    // The element stored under key; throws KeyNotFoundException when absent.
    [[nodiscard]] virtual V getByKey(const K& key) const = 0;
    [[nodiscard]] virtual bool containsKey(const K& key) const = 0;
};

}  // namespace LumEngine::observable
