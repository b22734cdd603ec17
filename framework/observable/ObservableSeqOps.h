#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/ChangeEvents.h"
#include "framework/observable/FilteredSeq.h"
#include "framework/observable/MappedSeq.h"
#include "framework/observable/Seq.h"

namespace LumEngine::observable {

namespace detail {

// Any sequence type (a list, a view, the interface itself), so that operators
// take a shared_ptr of the concrete type the caller holds.
template <class S>
concept SeqType = std::derived_from<S, Seq<typename S::value_type>>;

template <SeqType S>
using SeqElement = typename S::value_type;

}  // namespace detail

namespace Observable {

// A view of s with idxMapFn(source position, element) for every element. A
// value keeps the position it was mapped with when later changes shift it.
template <detail::SeqType S, class F, class A = detail::SeqElement<S>,
          class B = std::decay_t<std::invoke_result_t<F&, std::int32_t, const A&>>>
    requires std::invocable<F&, std::int32_t, const A&> && (!std::is_void_v<B>)
[[nodiscard]] SeqPtr<B> mapWithIndex(const std::shared_ptr<S>& s, F idxMapFn) {
    return MappedSeq<A, B>::create(s, typename MappedSeq<A, B>::MapFn(std::move(idxMapFn)));
}

// A view of s with mapFn(element) for every element.
template <detail::SeqType S, class F, class A = detail::SeqElement<S>,
          class B = std::decay_t<std::invoke_result_t<F&, const A&>>>
    requires std::invocable<F&, const A&> && (!std::is_void_v<B>)
[[nodiscard]] SeqPtr<B> map(const std::shared_ptr<S>& s, F mapFn) {
    return mapWithIndex(s, [mapFn = std::move(mapFn)](std::int32_t, const A& a) mutable -> B { return mapFn(a); });
}

// A view of the elements of s that pass filter, in source order.
template <detail::SeqType S, class F, class V = detail::SeqElement<S>>
    requires std::predicate<F&, const V&>
[[nodiscard]] SeqPtr<V> filterBy(const std::shared_ptr<S>& s, F filter) {
    return FilteredSeq<V>::create(s, typename FilteredSeq<V>::Filter(std::move(filter)));
}

// Calls action with each element, by position, over the count read once at
// the start; an absent sequence does nothing. An action that shortens the
// sequence makes a later read fail as the sequence's indexer does; elements
// it adds are not visited.
template <class V, class F>
    requires std::invocable<F&, const V&>
void forEach(const Seq<V>* sequence, F&& action) {
    if (sequence == nullptr) return;
    const std::int32_t count = sequence->count();
    for (std::int32_t idx = 0; idx < count; ++idx) action(sequence->get(idx));
}
template <detail::SeqType S, class F>
    requires std::invocable<F&, const detail::SeqElement<S>&>
void forEach(const std::shared_ptr<S>& sequence, F&& action) {
    forEach<detail::SeqElement<S>>(sequence.get(), std::forward<F>(action));
}

// forEach with the position as well: action(idx, element).
template <class V, class F>
    requires std::invocable<F&, std::int32_t, const V&>
void forEachIdx(const Seq<V>* sequence, F&& action) {
    if (sequence == nullptr) return;
    const std::int32_t count = sequence->count();
    for (std::int32_t idx = 0; idx < count; ++idx) action(idx, sequence->get(idx));
}
template <detail::SeqType S, class F>
    requires std::invocable<F&, std::int32_t, const detail::SeqElement<S>&>
void forEachIdx(const std::shared_ptr<S>& sequence, F&& action) {
    forEachIdx<detail::SeqElement<S>>(sequence.get(), std::forward<F>(action));
}

// Calls act once for every single change of col and once for every record of
// a finished batch, in order (not at all for an empty batch). Works for any
// collection or view: sequences, maps, keyed sets. The caller keeps the
// registration for as long as act is to run.
template <class A, class B>
[[nodiscard]] concurrent::RegistrationPtr onAnyChange(const BulkChangeEvents<A, B>& col, concurrent::Procedure<> act) {
    return BulkChangeExtension::register_<A, B>(
        col, AddedProcedure<A, B>([act](const A&, const B&) { act(); }),
        RemovedProcedure<A, B>([act](const A&, const B&) { act(); }),
        UpdatedProcedure<A, B>([act](const A&, const B&, const B&) { act(); }));
}
// As above; throws ArgumentNullException for an absent collection.
template <class C>
    requires requires(const C& c) { onAnyChange(c, concurrent::Procedure<>()); }
[[nodiscard]] concurrent::RegistrationPtr onAnyChange(const std::shared_ptr<C>& col, concurrent::Procedure<> act) {
    if (!col) throw ArgumentNullException("onAnyChange needs a collection");
    return onAnyChange(*col, std::move(act));
}

}  // namespace Observable

}  // namespace LumEngine::observable
