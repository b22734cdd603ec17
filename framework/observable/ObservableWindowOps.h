#pragma once

#include <concepts>
#include <cstdint>
#include <memory>

#include "framework/observable/Paging.h"
#include "framework/observable/Seq.h"
#include "framework/observable/SingleSeq.h"
#include "framework/observable/TakeFirst.h"
#include "framework/observable/TakeLeft.h"
#include "framework/observable/TakeRight.h"

namespace LumEngine::observable::Observable {

// The windows take any sequence type the caller holds (a list, a view, the
// interface itself). With strict sizing every removal of a change is
// reported before its additions.

// Page 1 of s, pages of size elements (size 1 or more).
template <class S, class V = typename S::value_type>
    requires std::derived_from<S, Seq<V>>
[[nodiscard]] PagingPtr<V> paged(const std::shared_ptr<S>& s, std::int32_t size, bool strictSizing = false) {
    return Paging<V>::create(s, size, strictSizing);
}

// The first element of s, as a single value.
template <class S, class V = typename S::value_type>
    requires std::derived_from<S, Seq<V>>
[[nodiscard]] SingleSeqPtr<V> takeFirst(const std::shared_ptr<S>& s, bool strictSizing = false) {
    return TakeFirst<V>::create(s, strictSizing);
}

// The first size elements of s (size 0 or more).
template <class S, class V = typename S::value_type>
    requires std::derived_from<S, Seq<V>>
[[nodiscard]] SeqPtr<V> takeLeft(const std::shared_ptr<S>& s, std::int32_t size, bool strictSizing = false) {
    return TakeLeft<V>::create(s, size, strictSizing);
}

// The last size elements of s (size 0 or more).
template <class S, class V = typename S::value_type>
    requires std::derived_from<S, Seq<V>>
[[nodiscard]] SeqPtr<V> takeRight(const std::shared_ptr<S>& s, std::int32_t size, bool strictSizing = false) {
    return TakeRight<V>::create(s, size, strictSizing);
}

}  // namespace LumEngine::observable::Observable
