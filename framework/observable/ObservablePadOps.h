#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "framework/observable/ObservableJoinOps.h"
#include "framework/observable/ObservableSeqOps.h"
#include "framework/observable/PaddedSeq.h"
#include "framework/observable/Seq.h"

namespace LumEngine::observable {

namespace detail {

template <class I, detail::SeqType S, class F>
using PaddedElement = JoinElement<I, SeqElement<S>, std::decay_t<std::invoke_result_t<F&>>>;

}  // namespace detail

namespace Observable {

// s preceded by padding elements from createPaddingFn(), so that it shows at
// least padToCount elements; elements are handed out as I (by default the
// common type of the source's and the padding's element types).
template <class I = detail::CommonElement, detail::SeqType S, class F,
          class B = std::decay_t<std::invoke_result_t<F&>>, class E = detail::PaddedElement<I, S, F>>
    requires std::convertible_to<detail::SeqElement<S>, E> && std::convertible_to<B, E>
[[nodiscard]] SeqPtr<E> padLeft(const std::shared_ptr<S>& s, F createPaddingFn, std::int32_t padToCount) {
    return PaddedSeq<E, detail::SeqElement<S>, B>::create(s, std::move(createPaddingFn), padToCount, true);
}

// s followed by padding elements from createPaddingFn(), so that it shows at
// least padToCount elements; elements are handed out as I as in padLeft.
template <class I = detail::CommonElement, detail::SeqType S, class F,
          class B = std::decay_t<std::invoke_result_t<F&>>, class E = detail::PaddedElement<I, S, F>>
    requires std::convertible_to<detail::SeqElement<S>, E> && std::convertible_to<B, E>
[[nodiscard]] SeqPtr<E> padRight(const std::shared_ptr<S>& s, F createPaddingFn, std::int32_t padToCount) {
    return PaddedSeq<E, detail::SeqElement<S>, B>::create(s, std::move(createPaddingFn), padToCount, false);
}

}  // namespace Observable

}  // namespace LumEngine::observable
