#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/observable/BulkOperationSupport.h"
#include "framework/observable/EnumeratorCV.h"
#include "framework/observable/OutOfRange.h"
#include "framework/observable/Seq.h"

namespace LumEngine::observable {

// The observable list. Every mutation changes the storage first, then reports
// through the hub: at once as a single event, or into the batch of an open bulk.
// No mutator opens a bulk by itself; wrap many-element calls in `bulk`.
template <class V>
class MutableSeq : public Seq<V> {
public:
    MutableSeq() = default;
    // Copies the initial content without any event.
    template <std::ranges::input_range R>
        requires(!std::is_same_v<std::remove_cvref_t<R>, MutableSeq>)
    explicit MutableSeq(R&& init) {
        auto& items = list_.edit();
        for (auto&& v : init) items.push_back(V(v));
    }
    MutableSeq(std::initializer_list<V> init) : MutableSeq(std::vector<V>(init)) {}
    MutableSeq(const MutableSeq&) = delete;
    MutableSeq& operator=(const MutableSeq&) = delete;

    // Out of the class: where the list of V is instantiated once, its users
    // make one without compiling its code again.
    [[nodiscard]] static std::shared_ptr<MutableSeq> create();
    [[nodiscard]] static std::shared_ptr<MutableSeq> create(std::initializer_list<V> init);
    template <std::ranges::input_range R>
    [[nodiscard]] static std::shared_ptr<MutableSeq> create(R&& init) {
        return std::make_shared<MutableSeq>(std::forward<R>(init));
    }

    [[nodiscard]] V get(std::int32_t idx) const override {
        checkIndex(idx, count());
        return list_[static_cast<std::size_t>(idx)];
    }
    [[nodiscard]] std::int32_t count() const override { return static_cast<std::int32_t>(list_.size()); }

    [[nodiscard]] AddedEvent<std::int32_t, V>& onAdded() const override { return bulkOp_.onAdded(); }
    [[nodiscard]] RemovedEvent<std::int32_t, V>& onRemoved() const override { return bulkOp_.onRemoved(); }
    [[nodiscard]] UpdatedEvent<std::int32_t, V>& onUpdated() const override { return bulkOp_.onUpdated(); }
    [[nodiscard]] ChangedEvent<std::int32_t, V>& onChanged() const override { return bulkOp_.onChanged(); }

    // A live cursor over the storage; its next step fails once the list changes.
    // Valid while the list lives.
    [[nodiscard]] std::unique_ptr<IEnumeratorCV<V>> itor() const override {
        return std::make_unique<EnumeratorCV<V, VersionedVector<V>>>(list_);
    }

    // The position of the first element equal to value, or -1.
    [[nodiscard]] std::int32_t indexOf(const V& value) const {
        const auto& items = list_.items();
        const auto it = std::find(items.begin(), items.end(), value);
        return it == items.end() ? -1 : static_cast<std::int32_t>(it - items.begin());
    }

    // Inserts at idx (0..count inclusive).
    void insert(std::int32_t idx, V value) {
        if (idx < 0 || idx > count()) throwOutOfRange();
        auto& items = list_.edit();
        items.insert(items.begin() + idx, value);
        bulkOp_.handler().onAdd(idx, value);
    }

    void add(V value) {
        const std::int32_t idx = count();
        list_.edit().push_back(value);
        bulkOp_.handler().onAdd(idx, value);
    }

    template <std::ranges::input_range R>
    void addRange(R&& values) {
        for (auto&& v : values) add(V(v));
    }

    // Removes the first element equal to value and reports the argument as the
    // removed value; throws ArgumentOutOfRangeException when none is equal.
    void remove(const V& value) {
        const std::int32_t idx = indexOf(value);
        if (idx < 0) throwOutOfRange();
        auto& items = list_.edit();
        items.erase(items.begin() + idx);
        bulkOp_.handler().onRemove(idx, value);
    }

    void removeAt(std::int32_t idx) {
        checkIndex(idx, count());
        auto& items = list_.edit();
        V removed = std::move(items[static_cast<std::size_t>(idx)]);
        items.erase(items.begin() + idx);
        bulkOp_.handler().onRemove(idx, removed);
    }

    // Replaces the element at idx; reported also when the two are equal.
    void update(std::int32_t idx, V value) {
        checkIndex(idx, count());
        auto& items = list_.edit();
        // Not std::exchange: a vector of bool hands out proxies.
        V old = std::move(items[static_cast<std::size_t>(idx)]);
        items[static_cast<std::size_t>(idx)] = value;
        bulkOp_.handler().onUpdate(idx, value, old);
    }
    // The indexer's set.
    void set(std::int32_t idx, V value) { update(idx, std::move(value)); }

    // Removes from the last position down, one report each.
    void clear() {
        while (count() > 0) removeAt(count() - 1);
    }

    // Removes positions count-1 down to remaining, last first.
    void clearUntilRemaining(std::int32_t remaining) {
        for (std::int32_t i = count() - 1; i >= remaining; --i) removeAt(i);
    }

    // Overwrites positions in order, appends the rest, then trims the tail.
    template <std::ranges::input_range R>
    void replaceWith(R&& values) {
        const std::int32_t n = count();
        std::int32_t k = 0;
        for (auto&& v : values) {
            if (k < n) {
                update(k, V(v));
            } else {
                add(V(v));
            }
            ++k;
        }
        clearUntilRemaining(k);
    }

    // Runs op as one bulk: its changes arrive as one batch.
    void bulk(const concurrent::Procedure<>& op) { bulkOp_.bulk(op); }

    // Read-only access to the storage (no copy).
    [[nodiscard]] const std::vector<V>& items() const noexcept { return list_.items(); }

private:
    mutable BulkOperationSupport<std::int32_t, V> bulkOp_;
    VersionedVector<V> list_;
};

template <class V>
std::shared_ptr<MutableSeq<V>> MutableSeq<V>::create() {
    return std::make_shared<MutableSeq>();
}

template <class V>
std::shared_ptr<MutableSeq<V>> MutableSeq<V>::create(std::initializer_list<V> init) {
    return std::make_shared<MutableSeq>(init);
}

template <class V>
using MutableSeqPtr = std::shared_ptr<MutableSeq<V>>;

// The lists of numbers and texts are in many units: their code is made once,
// in MutableSeq.cpp.
extern template class BulkOperationSupport<std::int32_t, std::int32_t>;
extern template class BulkOperationSupport<std::int32_t, std::string>;
extern template class MutableSeq<std::int32_t>;
extern template class MutableSeq<std::string>;

}  // namespace LumEngine::observable
