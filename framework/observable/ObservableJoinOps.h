#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "framework/observable/ConcatedSeq.h"
#include "framework/observable/MergedSeq.h"
#include "framework/observable/MutableSingleSeq.h"
#include "framework/observable/ObservableSeqOps.h"
#include "framework/observable/Seq.h"

namespace LumEngine::observable {

namespace detail {

// Stands for "the common type of the sources' element types" as the element
// type of a join.
struct CommonElement {};

template <class I, class... Es>
using JoinElement = typename std::conditional_t<std::is_same_v<I, CommonElement>, std::common_type<Es...>,
                                                std::type_identity<I>>::type;

}  // namespace detail

namespace Observable {

// The elements of sa followed by those of sb, handed out as I: by default the
// common type of their element types (a shared base handle for handles of
// derived types); name I to choose it.
template <class I = detail::CommonElement, detail::SeqType SA, detail::SeqType SB,
          class E = detail::JoinElement<I, detail::SeqElement<SA>, detail::SeqElement<SB>>>
    requires std::convertible_to<detail::SeqElement<SA>, E> && std::convertible_to<detail::SeqElement<SB>, E>
[[nodiscard]] SeqPtr<E> join(const std::shared_ptr<SA>& sa, const std::shared_ptr<SB>& sb) {
    return ConcatedSeq<E>::template create<detail::SeqElement<SA>, detail::SeqElement<SB>>(sa, sb);
}

// The elements of six sources one after the other, handed out as I (by
// default their common element type).
template <class I = detail::CommonElement, detail::SeqType SA, detail::SeqType SB, detail::SeqType SC,
          detail::SeqType SD, detail::SeqType SE, detail::SeqType SF,
          class E = detail::JoinElement<I, detail::SeqElement<SA>, detail::SeqElement<SB>, detail::SeqElement<SC>,
                                        detail::SeqElement<SD>, detail::SeqElement<SE>, detail::SeqElement<SF>>>
    requires std::convertible_to<detail::SeqElement<SA>, E> && std::convertible_to<detail::SeqElement<SB>, E> &&
             std::convertible_to<detail::SeqElement<SC>, E> && std::convertible_to<detail::SeqElement<SD>, E> &&
             std::convertible_to<detail::SeqElement<SE>, E> && std::convertible_to<detail::SeqElement<SF>, E>
[[nodiscard]] SeqPtr<E> join(const std::shared_ptr<SA>& sa, const std::shared_ptr<SB>& sb,
                             const std::shared_ptr<SC>& sc, const std::shared_ptr<SD>& sd,
                             const std::shared_ptr<SE>& se, const std::shared_ptr<SF>& sf) {
    return ConcatedSeq<E>::template create<detail::SeqElement<SA>, detail::SeqElement<SB>, detail::SeqElement<SC>,
                                           detail::SeqElement<SD>, detail::SeqElement<SE>, detail::SeqElement<SF>>(
        sa, sb, sc, sd, se, sf);
}

// a followed by the elements of sa; nobody else can change a.
template <detail::SeqType S>
[[nodiscard]] SeqPtr<detail::SeqElement<S>> prepend(const std::shared_ptr<S>& sa, detail::SeqElement<S> a) {
    return join(MutableSingleSeq<detail::SeqElement<S>>::create(std::move(a)), sa);
}

// The elements of sa followed by a; nobody else can change a.
template <detail::SeqType S>
[[nodiscard]] SeqPtr<detail::SeqElement<S>> append(const std::shared_ptr<S>& sa, detail::SeqElement<S> a) {
    return join(sa, MutableSingleSeq<detail::SeqElement<S>>::create(std::move(a)));
}

// The elements of every sub-sequence of s, in arrival order.
template <detail::SeqType S, class Sub = typename detail::SeqElement<S>::element_type>
    requires std::same_as<detail::SeqElement<S>, std::shared_ptr<Sub>> && detail::SeqType<Sub>
[[nodiscard]] SeqPtr<detail::SeqElement<Sub>> fuzzyFlatten(const std::shared_ptr<S>& s) {
    return MergedSeq<detail::SeqElement<Sub>, Sub>::create(s);
}

}  // namespace Observable

}  // namespace LumEngine::observable
