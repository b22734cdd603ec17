#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/pooling/ObjectPool.h"

namespace LumEngine::pooling {

// An object pool with a bulk mode: objects returned during a bulk operation
// wait, not deactivated, in a second pool, are handed out again first, and go
// back to the main pool when the operation ends. For one thread. After
// `dispose` every operation throws InvalidOperationException.
template <class T>
class BulkObjectPool {
public:
    using CreateFn = typename ObjectPool<T>::CreateFn;
    using Action = typename ObjectPool<T>::Action;

    BulkObjectPool(CreateFn createFn, Action deactivateFn, Action activateFn, Action disposeFn,
                   std::int32_t initSize)
        : activateFn(std::move(activateFn)) {
        pool = std::make_unique<ObjectPool<T>>(std::move(createFn), std::move(deactivateFn), this->activateFn, disposeFn,
                                               initSize);
        // A creation in the waiting pool takes an object from the main pool.
        tempPool = std::make_unique<ObjectPool<T>>([main = pool.get()] { return main->pop(); }, [](T&) {},
                                                   this->activateFn, std::move(disposeFn), 0);
    }
    BulkObjectPool(const BulkObjectPool&) = delete;
    BulkObjectPool& operator=(const BulkObjectPool&) = delete;

    void beginBulkOp() {
        requireLive();
        bulkMode = true;
    }

    // Ends the bulk mode and moves every waiting object to the main pool
    // (activated as it leaves the waiting pool, deactivated as it enters).
    void finishBulkOp() {
        requireLive();
        bulkMode = false;
        while (tempPool->count() > 0) pool->push(tempPool->pop());
    }

    // To the waiting pool in bulk mode (not deactivated), else to the main pool.
    void push(std::shared_ptr<T> obj) {
        requireLive();
        (bulkMode ? *tempPool : *pool).push(std::move(obj));
    }

    // From the waiting pool in bulk mode (an object returned in this bulk
    // operation first, else one taken from the main pool), else from the main pool.
    [[nodiscard]] std::shared_ptr<T> pop() {
        requireLive();
        return (bulkMode ? *tempPool : *pool).pop();
    }

    // Preloads the main pool.
    void preload(std::int32_t size) {
        requireLive();
        pool->preload(size);
    }

    // Disposes of the waiting pool, then of the main pool, and releases both.
    void dispose() {
        requireLive();
        tempPool->dispose();
        pool->dispose();
        activateFn = nullptr;
        tempPool.reset();
        pool.reset();
    }

private:
    void requireLive() const {
        if (!pool) throw InvalidOperationException("BulkObjectPool is disposed");
    }

    std::unique_ptr<ObjectPool<T>> tempPool;  // holds a pointer to `pool` in its create function
    std::unique_ptr<ObjectPool<T>> pool;
    bool bulkMode = false;
    Action activateFn;
};

}  // namespace LumEngine::pooling
