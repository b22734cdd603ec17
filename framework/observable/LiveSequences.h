#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "framework/foundation/datastructure/Pair.h"
#include "framework/observable/GatheredExceptions.h"
#include "framework/observable/IChangeHandler.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/OrderedStorage.h"
#include "framework/observable/Seq.h"

namespace LumEngine::observable {

// The live keys, values and pairs sequences of a keyed collection, each made
// on its first read from the storage order of that moment and kept in step
// from then on: additions append, removals take out the first equal element,
// updates overwrite the first element equal to the old value (so with equal
// values the values sequence may list them in another order than the keys).
// Each sequence fires its own events at once, whatever bulk its owner is in.
// Every step runs through the owner's GatheredExceptions, so a throwing
// listener of one sequence does not keep the others behind.
template <class K, class V>
class LiveSequences {
public:
    using PairType = datastructure::Pair<K, V>;

    // Out of the class, so that where the sequences of a key and value type
    // are instantiated once these are too.
    [[nodiscard]] SeqPtr<K> keys(const OrderedStorage<K, V>& storage) const;
    [[nodiscard]] SeqPtr<V> values(const OrderedStorage<K, V>& storage) const;
    [[nodiscard]] SeqPtr<PairType> pairs(const OrderedStorage<K, V>& storage) const;

    void added(const K& key, const V& value, GatheredExceptions& failures) {
        if (keys_) failures.run([&] { keys_->add(key); });
        if (values_) failures.run([&] { values_->add(value); });
        if (pairs_) failures.run([&] { pairs_->add(PairType(key, value)); });
    }
    void removed(const K& key, const V& old, GatheredExceptions& failures) {
        if (keys_) failures.run([&] { keys_->remove(key); });
        if (values_) failures.run([&] { values_->remove(old); });
        if (pairs_) failures.run([&] { pairs_->remove(PairType(key, old)); });
    }
    // The keys sequence is not touched.
    void updated(const K& key, const V& value, const V& old, GatheredExceptions& failures) {
        if (values_) failures.run([&] { values_->update(values_->indexOf(old), value); });
        if (pairs_) {
            failures.run([&] { pairs_->update(pairs_->indexOf(PairType(key, old)), PairType(key, value)); });
        }
    }
    // One elementary change of the owner, once its storage has changed: the
    // live sequences follow, then the owner's hub hears of it; exceptions of
    // listeners leave after every step has run.
    void followAdd(const K& key, const V& value, IChangeHandler<K, V>& report) {
        GatheredExceptions failures;
        added(key, value, failures);
        failures.run([&] { report.onAdd(key, value); });
        failures.rethrow();
    }
    void followRemove(const K& key, const V& old, IChangeHandler<K, V>& report) {
        GatheredExceptions failures;
        removed(key, old, failures);
        failures.run([&] { report.onRemove(key, old); });
        failures.rethrow();
    }
    void followUpdate(const K& key, const V& value, const V& old, IChangeHandler<K, V>& report) {
        GatheredExceptions failures;
        updated(key, value, old, failures);
        failures.run([&] { report.onUpdate(key, value, old); });
        failures.rethrow();
    }

    // Empties each existing sequence, last element first; a throwing
    // listener does not stop the emptying.
    void cleared(GatheredExceptions& failures) {
        clearAll(keys_, failures);
        clearAll(values_, failures);
        clearAll(pairs_, failures);
    }

private:
    template <class T, class Project>
    [[nodiscard]] static std::shared_ptr<MutableSeq<T>> make(const OrderedStorage<K, V>& storage, Project project) {
        std::vector<T> content;
        content.reserve(storage.size());
        for (std::size_t i = 0; i < storage.size(); ++i) content.push_back(project(storage[i]));
        return MutableSeq<T>::create(std::move(content));
    }

    template <class T>
    static void clearAll(const std::shared_ptr<MutableSeq<T>>& seq, GatheredExceptions& failures) {
        if (!seq) return;
        while (seq->count() > 0) failures.run([&] { seq->removeAt(seq->count() - 1); });
    }

    mutable std::shared_ptr<MutableSeq<K>> keys_;
    mutable std::shared_ptr<MutableSeq<V>> values_;
    mutable std::shared_ptr<MutableSeq<PairType>> pairs_;
};

template <class K, class V>
SeqPtr<K> LiveSequences<K, V>::keys(const OrderedStorage<K, V>& storage) const {
    if (!keys_) keys_ = make<K>(storage, [](const auto& entry) { return entry.first; });
    return keys_;
}

template <class K, class V>
SeqPtr<V> LiveSequences<K, V>::values(const OrderedStorage<K, V>& storage) const {
    if (!values_) values_ = make<V>(storage, [](const auto& entry) { return entry.second; });
    return values_;
}

template <class K, class V>
SeqPtr<typename LiveSequences<K, V>::PairType> LiveSequences<K, V>::pairs(const OrderedStorage<K, V>& storage) const {
    if (!pairs_) pairs_ = make<PairType>(storage, [](const auto& entry) { return PairType(entry.first, entry.second); });
    return pairs_;
}

}  // namespace LumEngine::observable
