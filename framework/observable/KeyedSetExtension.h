#pragma once

#include <concepts>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/observable/KeyedSet.h"

namespace LumEngine::observable {

namespace detail {

template <class V>
struct CopyEdit {
    using Editable = V;
    // A copy of the stored value.
    static V copy(const V& stored) { return stored; }
    static Editable& edit(V& copy) { return copy; }
    static V store(V copy) { return copy; }
};

// A shared record is copied through its own `clone()` where it has one, else
// through its copy constructor; the copy is a new object of its own.
template <class T>
struct CopyEdit<std::shared_ptr<T>> {
    using Editable = std::remove_const_t<T>;
    static std::shared_ptr<Editable> copy(const std::shared_ptr<T>& stored) {
        if (!stored) throw ArgumentNullException("the stored value is null and cannot be copied");
        if constexpr (requires { { stored->clone() } -> std::convertible_to<std::shared_ptr<const T>>; }) {
            return std::const_pointer_cast<Editable>(std::shared_ptr<const T>(stored->clone()));
        } else {
            return std::make_shared<Editable>(*stored);
        }
    }
    static Editable& edit(const std::shared_ptr<Editable>& copy) { return *copy; }
    static std::shared_ptr<T> store(std::shared_ptr<Editable> copy) { return copy; }
};

// An edit that works on the copy's object in place.
template <class Edit, class Editable>
concept EditAction = std::invocable<Edit&, Editable&> && std::is_void_v<std::invoke_result_t<Edit&, Editable&>>;

}  // namespace detail

// Range and copy-edit operations on a keyed set. None opens a bulk: outside
// one, each change fires its own events.
struct KeyedSetExtension {
    // `add` of each value in order; a present key stops there with
    // InvalidArgumentException, the values added before stay.
    template <class K, class V, std::ranges::input_range R>
    static void addRange(KeyedSet<K, V>& ks, R&& values) {
        for (auto&& v : values) ks.add(V(v));
    }

    // `upsert` of each value in order.
    template <class K, class V, std::ranges::input_range R>
    static void upsertRange(KeyedSet<K, V>& ks, R&& values) {
        for (auto&& v : values) ks.upsert(V(v));
    }

    // `remove` of each key in order; an absent key stops there with
    // KeyNotFoundException, the removals before stay.
    template <class K, class V, std::ranges::input_range R>
    static void removeRange(KeyedSet<K, V>& ks, R&& keys) {
        for (auto&& k : keys) ks.remove(K(k));
    }

    // Copy-edit: copies the value under key, runs edit on the copy (an action
    // taking the copy's object, or a transform taking the copy and returning
    // the value to store), then stores the result through the indexer, under
    // its own key. The stored object is never touched, so listeners receive
    // it intact as the old value. Throws KeyNotFoundException, changing
    // nothing, when key is absent.
    template <class K, class V, class Edit>
    static void update(KeyedSet<K, V>& ks, const K& key, Edit&& edit) {
        using Copy = detail::CopyEdit<V>;
        auto copy = Copy::copy(ks.get(key));
        if constexpr (detail::EditAction<Edit, typename Copy::Editable>) {
            edit(Copy::edit(copy));
            ks.set(key, Copy::store(std::move(copy)));
        } else {
            static_assert(std::is_invocable_r_v<V, Edit&, V>,
                          "edit is an action on the copy or a function from the copy to the value to store");
            V replacement = edit(V(Copy::store(std::move(copy))));
            ks.set(key, std::move(replacement));
        }
    }
};

}  // namespace LumEngine::observable
