#pragma once

#include <memory>
#include <string>

namespace Brask::Quarvel {

// The parameter of a game event. Every event of the game is fired without
// one (null); the type exists so listeners keep one signature.
class QelEventParam {
public:
    virtual ~QelEventParam() = default;
};

using QelEventParamPtr = std::shared_ptr<const QelEventParam>;

// What the game event bus calls: the tutorial's steps implement it.
class QelEventListener {
public:
    virtual ~QelEventListener() = default;

    // The event eventID was fired with param (null for every event of the game).
    virtual void onEventTriggered(const std::string& eventID, const QelEventParamPtr& param) = 0;
};

}  // namespace Brask::Quarvel
