#pragma once

#include "framework/foundation/concurrent/Callback.h"

namespace LumEngine::concurrent {

namespace detail {

template <class C, class A>
struct PrependArgument;
template <class R, class... Args, class A>
struct PrependArgument<Callback<R(Args...)>, A> {
    using type = Callback<R(A, Args...)>;
};

template <class... Ts>
struct MakeFunction;
template <class R>
struct MakeFunction<R> {
    using type = Callback<R()>;
};
template <class A, class B, class... Rest>
struct MakeFunction<A, B, Rest...> {
    using type = typename PrependArgument<typename MakeFunction<B, Rest...>::type, A>::type;
};

}  // namespace detail

// A callback with a result: the argument types first, the result type last.
template <class... Ts>
using Function = typename detail::MakeFunction<Ts...>::type;

}  // namespace LumEngine::concurrent
