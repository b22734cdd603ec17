#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "framework/observable/ObservableSeqOps.h"
#include "framework/observable/ReducedSeq.h"
#include "framework/observable/SingleSeq.h"

namespace LumEngine::observable {

namespace Observable {

// The left fold of s's elements with fn(accumulated, next), kept as a single
// value: absent for an empty s, recomputed after every change or batch of s.
template <detail::SeqType S, class F, class A = detail::SeqElement<S>>
    requires std::invocable<F&, const A&, const A&> &&
             std::convertible_to<std::invoke_result_t<F&, const A&, const A&>, A>
[[nodiscard]] SingleSeqPtr<A> reduce(const std::shared_ptr<S>& s, F fn) {
    return ReducedSeq<A>::create(s, typename ReducedSeq<A>::ReduceFn(std::move(fn)));
}

}  // namespace Observable

}  // namespace LumEngine::observable
