#pragma once

#include <type_traits>
#include <utility>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/pooling/IPoolObject.h"

namespace LumEngine::concurrent::detail {

// The record that carries the values of one fire of a two-argument event.
// Idle records hold default values, so a pool keeps no argument alive.
template <class A, class B>
struct PooledPair final : pooling::IPoolObject {
    static_assert(!std::is_reference_v<A> && !std::is_reference_v<B>, "event arguments are copied into the record");

    A a{};
    B b{};

    void setValues(A newA, B newB) {
        a = std::move(newA);
        b = std::move(newB);
    }
    void clear() override {
        a = A{};
        b = B{};
    }
    // Calls the callback with copies of the fields as they are now.
    void deliverTo(const Procedure<A, B>& callback) const { callback(a, b); }
};

// The three-argument form of `PooledPair`.
template <class A, class B, class C>
struct PooledTriplet final : pooling::IPoolObject {
    static_assert(!std::is_reference_v<A> && !std::is_reference_v<B> && !std::is_reference_v<C>,
                  "event arguments are copied into the record");

    A a{};
    B b{};
    C c{};

    void setValues(A newA, B newB, C newC) {
        a = std::move(newA);
        b = std::move(newB);
        c = std::move(newC);
    }
    void clear() override {
        a = A{};
        b = B{};
        c = C{};
    }
    void deliverTo(const Procedure<A, B, C>& callback) const { callback(a, b, c); }
};

}  // namespace LumEngine::concurrent::detail
