#pragma once

#include <cassert>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <utility>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/pooling/ObjectPool.h"

namespace LumEngine::pooling {

// An object pool whose `push` and `pop` (and so the untyped forms and the
// pushes of `preload`) may be called from several threads. The lock guards
// the stack and the made count only; the callbacks run outside it, so a
// callback may use the same pool. `count`, `generatedNum`, `preload`'s
// counting, `flush` and `dispose` take no lock: call them while no other
// thread uses the pool. Absent (empty) callbacks do nothing.
template <class T>
class ThreadSafeObjectPool : public ObjectPool<T> {
public:
    using typename ObjectPool<T>::CreateFn;
    using typename ObjectPool<T>::Action;

    explicit ThreadSafeObjectPool(CreateFn generator) : ThreadSafeObjectPool(std::move(generator), 0) {}
    ThreadSafeObjectPool(CreateFn generator, std::int32_t initSize)
        : ThreadSafeObjectPool(std::move(generator), nullptr, nullptr, nullptr, initSize) {}
    ThreadSafeObjectPool(CreateFn generator, Action disposeFn, std::int32_t initSize)
        : ThreadSafeObjectPool(std::move(generator), nullptr, nullptr, std::move(disposeFn), initSize) {}
    ThreadSafeObjectPool(CreateFn generator, Action activateFn, Action disposeFn, std::int32_t initSize)
        : ThreadSafeObjectPool(std::move(generator), nullptr, std::move(activateFn), std::move(disposeFn), initSize) {}
    ThreadSafeObjectPool(CreateFn generator, Action deactivateFn, Action activateFn, Action disposeFn,
                         std::int32_t initSize) {
        this->createFn = std::move(generator);
        this->deactivateFn = orNothing(std::move(deactivateFn));
        this->activateFn = orNothing(std::move(activateFn));
        this->onPoolDispose = orNothing(std::move(disposeFn));
        this->preload(initSize);  // here, so the initial pushes take the lock
    }

    void push(std::shared_ptr<T> obj) override {
        if (!obj) return;
        try {
            this->deactivateFn(*obj);
            const std::scoped_lock lock(lockObject);
            assert(!this->isIdle(*obj) && "object pushed to its pool twice");
            this->pool.push_back(std::move(obj));
        } catch (...) {
            LogUtil::logException(std::current_exception());
        }
    }

    [[nodiscard]] std::shared_ptr<T> pop() override {
        std::shared_ptr<T> obj = takeIdle();
        if (!obj) {
            obj = this->create();
            const std::scoped_lock lock(lockObject);
            ++this->generatedNum_;
        }
        if (obj) this->activateFn(*obj);
        return obj;
    }

private:
    [[nodiscard]] static Action orNothing(Action action) {
        return action ? std::move(action) : ObjectPool<T>::nothing();
    }

    [[nodiscard]] std::shared_ptr<T> takeIdle() {
        const std::scoped_lock lock(lockObject);
        if (this->pool.empty()) return nullptr;
        std::shared_ptr<T> obj = std::move(this->pool.back());
        this->pool.pop_back();
        return obj;
    }

    std::mutex lockObject;
};

}  // namespace LumEngine::pooling
