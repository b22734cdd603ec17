#pragma once

#include "framework/foundation/pooling/IPoolObject.h"

namespace LumEngine::pooling {

// A pooled object that knows whether it lies in a pool, so that a monitored
// pool can report a double return or a take of an object that is out.
class IMonitoredPoolObject : public IPoolObject {
public:
    // Whether the object currently lies in a pool.
    [[nodiscard]] virtual bool inPool() const = 0;
    virtual void setInPool(bool value) = 0;
};

}  // namespace LumEngine::pooling
