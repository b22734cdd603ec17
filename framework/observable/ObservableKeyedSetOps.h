#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/CVRange.h"
#include "framework/observable/ChangeEvents.h"
#include "framework/observable/GatheredExceptions.h"
#include "framework/observable/KeyedSet.h"
#include "framework/observable/ObservableSeqOps.h"

namespace LumEngine::observable {

namespace detail {

// Brings a keyed set in step with one change of its sequence. Holds the set
// weakly: a set nobody holds any more is not kept alive by the subscription.
template <class K, class V>
class KeyedSetFollower {
public:
    explicit KeyedSetFollower(const KeyedSetPtr<K, V>& set) : set_(set) {}

    // An element whose key is present updates that entry.
    void added(const V& v) const {
        if (const auto set = set_.lock()) set->upsert(v);
    }
    // Nothing when the element's key is not in the set.
    void removed(const V& v) const {
        if (const auto set = set_.lock()) {
            K key = set->keyOf(v);
            if (set->containsKey(key)) set->remove(std::move(key));
        }
    }
    // A changed key leaves the set, and the new value goes in under its own
    // key even when another element already holds that key (it then updates
    // that entry, instead of failing after the old key was removed). An old
    // key absent from the set fails with KeyNotFoundException, changing
    // nothing.
    void updated(const V& v, const V& old) const {
        if (const auto set = set_.lock()) {
            K oldKey = set->keyOf(old);
            if (oldKey == set->keyOf(v)) {
                set->update(v);
            } else {
                set->remove(std::move(oldKey));
                set->upsert(v);
            }
        }
    }
    // The batch as one batch of the set; a record that fails does not keep
    // the later ones from reaching it, and the failures are rethrown after.
    void changed(const ChangeListPtr<std::int32_t, V>& changes) const {
        const auto set = set_.lock();
        if (!set) return;
        set->bulk([&] {
            GatheredExceptions failures;
            changes->process(
                [&](std::int32_t, const V& v) { failures.run([&] { added(v); }); },
                [&](std::int32_t, const V& v) { failures.run([&] { removed(v); }); },
                [&](std::int32_t, const V& v, const V& old) { failures.run([&] { updated(v, old); }); });
            failures.rethrow();
        });
    }

private:
    std::weak_ptr<KeyedSet<K, V>> set_;
};

}  // namespace detail

namespace Observable {

// A keyed set of seq's elements under keyFn(element), kept in step with seq:
// single changes and batches alike (a batch of seq gives one batch of the
// set). Appends the subscription's registrations (added, removed, updated,
// batches) to registrations; the caller keeps them for as long as the set is
// to follow and ends it by unregistering them. The set itself is held weakly
// by the subscription.
// Throws ArgumentNullException for an absent sequence, and
// InvalidArgumentException when two initial elements have equal keys.
template <detail::SeqType S, class F, class V = detail::SeqElement<S>,
          class K = std::decay_t<std::invoke_result_t<F&, const V&>>>
    requires std::invocable<F&, const V&> && (!std::is_void_v<K>)
[[nodiscard]] KeyedSetPtr<K, V> toKeyedSet(const std::shared_ptr<S>& seq, F keyFn,
                                           std::vector<concurrent::RegistrationPtr>& registrations) {
    if (!seq) throw ArgumentNullException("toKeyedSet needs a sequence");
    const Seq<V>& source = *seq;
    auto set = KeyedSet<K, V>::create(asEnumerable<V>(source), typename KeyedSet<K, V>::KeyFn(std::move(keyFn)));
    const auto follower = std::make_shared<const detail::KeyedSetFollower<K, V>>(set);
    registrations.push_back(source.onAdded().register_([follower](std::int32_t, const V& v) { follower->added(v); }));
    registrations.push_back(
        source.onRemoved().register_([follower](std::int32_t, const V& v) { follower->removed(v); }));
    registrations.push_back(source.onUpdated().register_(
        [follower](std::int32_t, const V& v, const V& old) { follower->updated(v, old); }));
    registrations.push_back(source.onChanged().register_(
        [follower](const ChangeListPtr<std::int32_t, V>& changes) { follower->changed(changes); }));
    return set;
}

}  // namespace Observable

}  // namespace LumEngine::observable
