#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <utility>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/TypeName.h"
#include "framework/foundation/pooling/IMonitoredPoolObject.h"
#include "framework/foundation/pooling/ObjectPool.h"

namespace LumEngine::pooling {

// A constructor pool that tracks each object's `inPool` flag and logs a
// double return or a take of an object that is not in the pool; the
// operation then goes on (a double return is stored twice).
template <class T>
    requires std::derived_from<T, IMonitoredPoolObject> && std::default_initializable<T>
class MonitoredCtorObjectPool : public ObjectPool<T> {
public:
    // An empty pool.
    MonitoredCtorObjectPool() : MonitoredCtorObjectPool(0) {}
    // A pool that makes `initSize` objects at once.
    explicit MonitoredCtorObjectPool(std::int32_t initSize) {
        this->doubleReturnReported = true;
        this->createFn = [] {
            auto obj = std::make_shared<T>();
            obj->setInPool(true);
            return obj;
        };
        this->deactivateFn = [](T& obj) {
            if (obj.inPool()) LogUtil::logError("Error! Object is already in pool! " + typeName<T>());
            obj.clear();
            obj.setInPool(true);
        };
        this->activateFn = [](T& obj) {
            if (!obj.inPool()) LogUtil::logError("Error! Object is not in pool! " + typeName<T>());
            obj.setInPool(false);
        };
        this->onPoolDispose = [](T& obj) { obj.clear(); };
        preload(initSize);
    }

    using ObjectPool<T>::preload;
    // A preloaded object has never been out, so its first return is not a
    // double one: it is marked out before it is pushed.
    void preload(std::int32_t size, typename ObjectPool<T>::Action customAction) override {
        ObjectPool<T>::preload(size, [customAction = std::move(customAction)](T& obj) {
            obj.setInPool(false);
            if (customAction) customAction(obj);
        });
    }
};

}  // namespace LumEngine::pooling
