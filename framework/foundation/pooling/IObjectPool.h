#pragma once

#include <cstdint>
#include <memory>

#include "framework/foundation/pooling/PoolObjectRef.h"

namespace LumEngine::pooling {

// `IObjectPool<>` is the untyped pool interface; `IObjectPool<T>` the typed one.
template <class T = void>
class IObjectPool;

// The untyped pool interface: lets an object that only knows its own pool give
// itself back without knowing the element type.
template <>
class IObjectPool<void> {
public:
    virtual ~IObjectPool() = default;
    IObjectPool(const IObjectPool&) = delete;
    IObjectPool& operator=(const IObjectPool&) = delete;

    // Gives the object back when it is of the pool's element type; anything
    // else, and null, is ignored without a message.
    virtual void pushUnsafe(PoolObjectRef obj) = 0;
    // Takes an object, as `pop` does.
    [[nodiscard]] virtual PoolObjectRef popUnsafe() = 0;

    // A link through which a pooled object reaches its pool without owning it
    // (the pool owns its idle objects, so a strong link would be a cycle). It
    // is valid from the start of the pool's construction, so a create
    // function run by the initial preload can already hand it to new objects,
    // and it expires when the pool is destroyed. Locking it keeps nothing
    // alive: use the result at once, on the pool's thread.
    [[nodiscard]] std::weak_ptr<IObjectPool> weakRef() const noexcept { return anchor_; }

protected:
    IObjectPool() : anchor_(this, [](IObjectPool*) {}) {}

private:
    std::shared_ptr<IObjectPool> anchor_;  // never deletes; only marks the pool alive
};

// The typed pool interface.
template <class T>
class IObjectPool : public IObjectPool<void> {
public:
    // Gives an object back; null is ignored.
    virtual void push(std::shared_ptr<T> obj) = 0;
    // Takes an idle object, or a new one when none is idle.
    [[nodiscard]] virtual std::shared_ptr<T> pop() = 0;
    // Makes objects until the pool has made `size` in all.
    virtual void preload(std::int32_t size) = 0;
};

}  // namespace LumEngine::pooling
