#pragma once

#include <utility>

#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/Futures.h"

namespace Brask::Quarvel {

// `map` and `flatmap` that pass a future which has failed already on as it
// is. Mapping one would fail the new future before its caller could attach a
// handler, and report that as an unhandled failure whose text may hold an
// answer's body.
template <class T, class F>
[[nodiscard]] auto mapOrPass(const LumEngine::concurrent::Future<T>& future, F fn) -> decltype(future.map(std::move(fn))) {
    using Result = decltype(future.map(std::move(fn)));
    if (future.isFailure()) return LumEngine::concurrent::Futures::failure<typename Result::value_type>(future.exception());
    return future.map(std::move(fn));
}

template <class T, class F>
[[nodiscard]] auto flatmapOrPass(const LumEngine::concurrent::Future<T>& future, F fn)
    -> decltype(future.flatmap(std::move(fn))) {
    using Result = decltype(future.flatmap(std::move(fn)));
    if (future.isFailure()) return LumEngine::concurrent::Futures::failure<typename Result::value_type>(future.exception());
    return future.flatmap(std::move(fn));
}

}  // namespace Brask::Quarvel
