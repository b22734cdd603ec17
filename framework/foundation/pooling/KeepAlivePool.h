#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/foundation/pooling/ObjectPool.h"

namespace LumEngine::pooling {

// An object pool that also holds every object it has made while the object is
// handed out, until `flush` or `dispose`.
template <class T>
class KeepAlivePool : public ObjectPool<T> {
public:
    using typename ObjectPool<T>::CreateFn;
    using typename ObjectPool<T>::Action;

    // Callbacks that do nothing besides `createFn`; no preload.
    explicit KeepAlivePool(CreateFn createFn)
        : KeepAlivePool(std::move(createFn), ObjectPool<T>::nothing(), ObjectPool<T>::nothing(),
                        ObjectPool<T>::nothing(), 0) {}
    KeepAlivePool(CreateFn createFn, Action onPoolDispose, std::int32_t initSize)
        : KeepAlivePool(std::move(createFn), ObjectPool<T>::nothing(), ObjectPool<T>::nothing(),
                        std::move(onPoolDispose), initSize) {}
    KeepAlivePool(CreateFn createFn, Action deactivateFn, Action activateFn, Action onPoolDispose,
                  std::int32_t initSize) {
        this->createFn = std::move(createFn);
        this->deactivateFn = std::move(deactivateFn);
        this->activateFn = std::move(activateFn);
        this->onPoolDispose = std::move(onPoolDispose);
        this->preload(initSize);  // here, so the initial objects are kept too
    }

    // The base creation; the new object is kept.
    [[nodiscard]] std::shared_ptr<T> create() override {
        std::shared_ptr<T> obj = ObjectPool<T>::create();
        items.push_back(obj);
        return obj;
    }

    // Lets go of every object made so far, then the base `flush`.
    void flush() override {
        items.clear();
        ObjectPool<T>::flush();
    }

    // Lets go of every object made so far, then the base `dispose`.
    void dispose() override {
        std::vector<std::shared_ptr<T>>().swap(items);
        ObjectPool<T>::dispose();
    }

private:
    std::vector<std::shared_ptr<T>> items;  // every object made, idle or handed out
};

}  // namespace LumEngine::pooling
