#pragma once

#include <concepts>
#include <cstdint>
#include <memory>

#include "framework/foundation/pooling/IPoolObject.h"
#include "framework/foundation/pooling/ObjectPool.h"

namespace LumEngine::pooling {

// A pool of objects made by their parameterless constructor and reset by
// their `clear` when they come back and when the pool disposes of them.
template <class T>
    requires std::derived_from<T, IPoolObject> && std::default_initializable<T>
class CtorObjectPool : public ObjectPool<T> {
public:
    // An empty pool.
    CtorObjectPool() : CtorObjectPool(0) {}
    // A pool that makes `initSize` objects at once.
    explicit CtorObjectPool(std::int32_t initSize)
        : ObjectPool<T>([] { return std::make_shared<T>(); }, [](T& obj) { obj.clear(); }, [](T&) {},
                        [](T& obj) { obj.clear(); }, initSize) {}
};

}  // namespace LumEngine::pooling
