#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/NaturalOrder.h"
#include "framework/foundation/concurrent/Function.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/BulkOperationSupport.h"
#include "framework/observable/DeferredBatchFailure.h"
#include "framework/observable/CVRange.h"
#include "framework/observable/ChangeHandler.h"
#include "framework/observable/InversedComparer.h"
#include "framework/observable/OutOfRange.h"
#include "framework/observable/Seq.h"

namespace LumEngine::observable {

namespace detail {

template <class K>
struct IsNullableSortKey : std::is_pointer<K> {};
template <class T>
struct IsNullableSortKey<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsNullableSortKey<std::optional<T>> : std::true_type {};

// An empty pointer or optional cannot be placed in an order.
template <class K>
[[nodiscard]] bool isNullSortKey(const K& key) {
    if constexpr (IsNullableSortKey<K>::value) {
        return !key;
    } else {
        return false;
    }
}

}  // namespace detail

// A read-only view of a source's elements ordered by a key computed from each
// element, kept in step with the source. Every source element is shown:
// elements whose keys compare equal keep the order in which they arrived (the
// initial content in source order, later ones after them), so towers of the
// same level never hide one another. An update that keeps the key keeps the
// element's place; one that changes it moves the element as a new arrival,
// which outside a batch gives a removal and then an addition.
//
// The view follows source positions, so the key is computed once per arrival
// or update. An element whose key cannot be computed (the key function
// throws, or the key is absent) is left out and the failure passes to the
// code that changed the source; the view stays in step with the source's
// positions all the same.
//
// The view holds its source; the source holds the view's subscription only
// weakly. One source batch gives exactly one view batch.
template <class SK, class V>
class SortedSeq final : public Seq<V>, public std::enable_shared_from_this<SortedSeq<SK, V>> {
    struct Token {
        explicit Token() = default;
    };

public:
    using SortKey = concurrent::Function<V, SK>;
    // Negative, zero or positive as the first key orders before, with or after
    // the second.
    using Comparer = concurrent::Function<const SK&, const SK&, std::int32_t>;

    // Orders by the key's natural order, or its reverse. Throws
    // ArgumentNullException for an absent source or key function, or when an
    // element's key is absent; an exception of the key function passes out.
    [[nodiscard]] static std::shared_ptr<SortedSeq> create(SeqPtr<V> origCol, SortKey sortKey,
                                                           std::same_as<bool> auto ascending)
        requires NaturallyOrdered<SK>
    {
        Comparer comparer;
        if (ascending) {
            comparer = [](const SK& x, const SK& y) -> std::int32_t { return NaturalOrder{}(x, y); };
        } else {
            comparer = [](const SK& x, const SK& y) -> std::int32_t { return InversedComparer<SK>{}.compare(x, y); };
        }
        return create(std::move(origCol), std::move(sortKey), std::move(comparer));
    }

    [[nodiscard]] static std::shared_ptr<SortedSeq> create(SeqPtr<V> origCol, SortKey sortKey)
        requires NaturallyOrdered<SK>
    {
        return create(std::move(origCol), std::move(sortKey), true);
    }

    // Orders by the given comparer, which must be a consistent order.
    [[nodiscard]] static std::shared_ptr<SortedSeq> create(SeqPtr<V> origCol, SortKey sortKey, Comparer comparer) {
        if (!origCol) throw ArgumentNullException("a sorted sequence needs a source");
        if (!sortKey) throw ArgumentNullException("a sorted sequence needs a key function");
        if (!comparer) throw ArgumentNullException("a sorted sequence needs a comparer");
        auto view = std::make_shared<SortedSeq>(Token{}, std::move(origCol), std::move(sortKey), std::move(comparer));
        view->subscribe();
        return view;
    }

    SortedSeq(Token, SeqPtr<V> origCol, SortKey sortKey, Comparer comparer)
        : origCol_(std::move(origCol)), sortKey_(std::move(sortKey)), comparer_(std::move(comparer)) {
        for (const V& v : Observable::asEnumerable(*origCol_)) {
            SK key = keyOf(v);
            const std::uint64_t stamp = nextStamp_++;
            slots_.push_back(Slot{key, stamp});
            sorted_.push_back(Entry{std::move(key), v, stamp});
        }
        std::stable_sort(sorted_.begin(), sorted_.end(),
                         [this](const Entry& x, const Entry& y) { return comparer_(x.key, y.key) < 0; });
    }
    SortedSeq(const SortedSeq&) = delete;
    SortedSeq& operator=(const SortedSeq&) = delete;

    [[nodiscard]] V get(std::int32_t idx) const override {
        checkIndex(idx, count());
        return sorted_[static_cast<std::size_t>(idx)].value;
    }
    [[nodiscard]] std::int32_t count() const override { return static_cast<std::int32_t>(sorted_.size()); }

    [[nodiscard]] AddedEvent<std::int32_t, V>& onAdded() const override { return bulkOp_.onAdded(); }
    [[nodiscard]] RemovedEvent<std::int32_t, V>& onRemoved() const override { return bulkOp_.onRemoved(); }
    [[nodiscard]] UpdatedEvent<std::int32_t, V>& onUpdated() const override { return bulkOp_.onUpdated(); }
    [[nodiscard]] ChangedEvent<std::int32_t, V>& onChanged() const override { return bulkOp_.onChanged(); }

    // A cursor that reads the view live by position (it keeps the view
    // alive): each step reads the next position as the view stands then, and
    // a change of the view does not fail it.
    [[nodiscard]] std::unique_ptr<IEnumeratorCV<V>> itor() const override {
        return std::make_unique<Cursor>(this->shared_from_this());
    }

    // The position of the first element equal to value among those with its
    // key, or -1 (also when its key is absent). An exception of the key
    // function passes out.
    [[nodiscard]] std::int32_t indexOf(const V& value) const
        requires std::equality_comparable<V>
    {
        const SK key = sortKey_(value);
        if (detail::isNullSortKey(key)) return -1;
        const auto first = std::partition_point(sorted_.begin(), sorted_.end(),
                                                [&](const Entry& e) { return comparer_(e.key, key) < 0; });
        for (auto it = first; it != sorted_.end() && comparer_(it->key, key) == 0; ++it) {
            if (it->value == value) return static_cast<std::int32_t>(it - sorted_.begin());
        }
        return -1;
    }

private:
    struct Entry {
        SK key;
        V value;
        std::uint64_t stamp;  // arrival order, the tie-break among equal keys
    };
    // One source position: the key and stamp of the entry showing it, or no
    // key for an element left out.
    struct Slot {
        std::optional<SK> key;
        std::uint64_t stamp;
    };

    class Cursor final : public IEnumeratorCV<V> {
    public:
        explicit Cursor(std::shared_ptr<const SortedSeq> view) : view_(std::move(view)) {}

        [[nodiscard]] bool moveNext() override {
            if (!atEnd_ && next_ < view_->count()) {
                current_.emplace(view_->get(next_++));
                return true;
            }
            atEnd_ = true;
            current_.reset();
            return false;
        }
        [[nodiscard]] V current() const override {
            if (!current_) throw InvalidOperationException("Enumeration has either not started or has already finished.");
            return *current_;
        }

    private:
        std::shared_ptr<const SortedSeq> view_;
        std::int32_t next_ = 0;
        bool atEnd_ = false;
        std::optional<V> current_;
    };

    [[nodiscard]] SK keyOf(const V& v) const {
        SK key = sortKey_(v);
        if (detail::isNullSortKey(key)) throw ArgumentNullException("Value cannot be null. (a sort key)");
        return key;
    }

    [[nodiscard]] std::int32_t slotCount() const { return static_cast<std::int32_t>(slots_.size()); }

    // Where the entry of (key, stamp) stands.
    [[nodiscard]] std::int32_t positionOf(const SK& key, std::uint64_t stamp) const {
        const auto it = std::partition_point(sorted_.begin(), sorted_.end(), [&](const Entry& e) {
            const int c = comparer_(e.key, key);
            return c < 0 || (c == 0 && e.stamp < stamp);
        });
        if (it != sorted_.end() && it->stamp == stamp) return static_cast<std::int32_t>(it - sorted_.begin());
        // A comparer that is no consistent order can defeat the search.
        const auto found = std::find_if(sorted_.begin(), sorted_.end(), [&](const Entry& e) { return e.stamp == stamp; });
        if (found == sorted_.end()) throw InvalidOperationException("sorted view lost an element");
        return static_cast<std::int32_t>(found - sorted_.begin());
    }

    // Inserts a new arrival after every entry with an equal key; its position.
    std::int32_t insertEntry(const SK& key, const V& value, std::uint64_t stamp) {
        const auto at = std::partition_point(sorted_.begin(), sorted_.end(),
                                             [&](const Entry& e) { return comparer_(key, e.key) >= 0; });
        const auto p = static_cast<std::int32_t>(at - sorted_.begin());
        sorted_.insert(at, Entry{key, value, stamp});
        return p;
    }

    // The key of v, or the failure that prevented it.
    [[nodiscard]] std::optional<SK> tryKeyOf(const V& v, std::exception_ptr& failure) const {
        try {
            return keyOf(v);
        } catch (...) {
            failure = std::current_exception();
            return std::nullopt;
        }
    }

    // The source position is kept even for an element left out, so later
    // positions still match.
    void handleAdded(std::int32_t idx, const V& v) {
        if (idx < 0 || idx > slotCount()) throwOutOfRange();
        std::exception_ptr failure;
        std::optional<SK> key = tryKeyOf(v, failure);
        const std::uint64_t stamp = nextStamp_++;
        slots_.insert(slots_.begin() + idx, Slot{key, stamp});
        if (failure) {
            fail(failure);
            return;
        }
        const std::int32_t p = insertEntry(*key, v, stamp);
        bulkOp_.handler().onAdd(p, v);
    }

    void handleRemoved(std::int32_t idx, const V&) {
        checkIndex(idx, slotCount());
        const auto slot = slots_.begin() + idx;
        if (!slot->key) {
            slots_.erase(slot);
            return;
        }
        const std::int32_t p = positionOf(*slot->key, slot->stamp);
        slots_.erase(slot);
        const auto entry = sorted_.begin() + p;
        V removed = std::move(entry->value);
        sorted_.erase(entry);
        bulkOp_.handler().onRemove(p, removed);
    }

    void handleUpdated(std::int32_t idx, const V& newValue, const V&) {
        checkIndex(idx, slotCount());
        std::exception_ptr failure;
        std::optional<SK> key = tryKeyOf(newValue, failure);
        Slot& slot = slots_[static_cast<std::size_t>(idx)];
        if (slot.key && key && comparer_(*slot.key, *key) == 0) {
            const std::int32_t p = positionOf(*slot.key, slot.stamp);
            Entry& entry = sorted_[static_cast<std::size_t>(p)];
            V previous = std::exchange(entry.value, newValue);
            entry.key = *key;
            slot.key = std::move(key);
            bulkOp_.handler().onUpdate(p, newValue, previous);
            return;
        }
        // The element moves as a new arrival. Until it is placed again its
        // slot shows nothing and carries a fresh stamp, so it can be found
        // again after whatever the removal's listeners do to the source.
        const std::optional<SK> oldKey = std::exchange(slot.key, std::nullopt);
        const std::uint64_t oldStamp = std::exchange(slot.stamp, nextStamp_++);
        const std::uint64_t stamp = slot.stamp;
        if (oldKey) {
            const std::int32_t p = positionOf(*oldKey, oldStamp);
            const auto entry = sorted_.begin() + p;
            V previous = std::move(entry->value);
            sorted_.erase(entry);
            bulkOp_.handler().onRemove(p, previous);
        }
        if (failure) {
            fail(failure);
            return;
        }
        auto at = slots_.begin() + std::min<std::ptrdiff_t>(idx, std::ssize(slots_));
        if (at == slots_.end() || at->stamp != stamp) {
            at = std::find_if(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.stamp == stamp; });
            if (at == slots_.end()) return;  // removed meanwhile
        }
        at->key = key;
        const std::int32_t p = insertEntry(*key, newValue, stamp);
        bulkOp_.handler().onAdd(p, newValue);
    }

    void fail(std::exception_ptr failure) { deferral_.fail(std::move(failure)); }
    void replayBatch(const concurrent::Procedure<>& replay) { deferral_.replay(bulkOp_, replay); }

    // Every entry locks the view, so a view whose last owner lets go of it in
    // one of the view's own listeners lives until the call that reached it
    // returns.
    void subscribe() {
        const std::weak_ptr<SortedSeq> weak = this->weak_from_this();
        sourceHandler_.emplace(
            AddedProcedure<std::int32_t, V>([weak](std::int32_t idx, const V& v) {
                if (const auto self = weak.lock()) self->handleAdded(idx, v);
            }),
            RemovedProcedure<std::int32_t, V>([weak](std::int32_t idx, const V& v) {
                if (const auto self = weak.lock()) self->handleRemoved(idx, v);
            }),
            UpdatedProcedure<std::int32_t, V>([weak](std::int32_t idx, const V& newValue, const V& oldValue) {
                if (const auto self = weak.lock()) self->handleUpdated(idx, newValue, oldValue);
            }));
        const Batcher batcher([weak](const concurrent::Procedure<>& replay) {
            if (const auto self = weak.lock()) self->replayBatch(replay);
        });
        origColRegistration_ = BulkChangeExtension::register_<std::int32_t, V>(*origCol_, batcher, *sourceHandler_);
    }

    SeqPtr<V> origCol_;
    mutable BulkOperationSupport<std::int32_t, V> bulkOp_;
    SortKey sortKey_;
    Comparer comparer_;
    std::vector<Entry> sorted_;  // in (key, arrival) order
    std::vector<Slot> slots_;    // in source order
    std::uint64_t nextStamp_ = 0;
    DeferredBatchFailure deferral_;  // a refused entry must not stop a replayed batch
    std::optional<ChangeHandler<std::int32_t, V>> sourceHandler_;
    // Last, so the subscription ends before anything it reaches goes.
    concurrent::RegistrationPtr origColRegistration_;
};

}  // namespace LumEngine::observable
