#pragma once

#include "framework/foundation/pooling/IMonitoredPoolObject.h"

namespace LumHost {

// A scene behaviour that lives in a `BehaviourPool`: the pool marks it in or
// out (`inPool`), resets it on return (`clear`) and starts it when it is
// taken out (`start_`).
//
// The trailing underscore keeps the pool's start apart from the engine's own
// `start` hook of every behaviour, which the engine calls by itself once.
class IPoolableBehaviour : public LumEngine::pooling::IMonitoredPoolObject {
public:
    // Runs when the object leaves its pool; the object activates itself here.
    virtual void start_() = 0;
};

}  // namespace LumHost
