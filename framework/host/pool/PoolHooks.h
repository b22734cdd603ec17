#pragma once

#include <exception>
#include <memory>

#include "framework/foundation/LogUtil.h"
#include "platform/Component.h"
#include "platform/EngineException.h"
#include "platform/SceneObject.h"

namespace LumHost::detail {

// Runs fn; an exception is written to the framework log and goes no further,
// so a pool's push or pop carries on past a failing hook.
template <class Fn>
void callLogged(Fn&& fn) {
    try {
        fn();
    } catch (...) {
        LumEngine::LogUtil::logException(std::current_exception());
    }
}

// The scene object of a pooled component; throws MissingReferenceException
// once it is gone.
[[nodiscard]] inline std::shared_ptr<Platform::SceneObject> sceneObjectOf(const Platform::Component& component) {
    auto owner = component.sceneObject();
    if (!owner) throw Platform::MissingReferenceException("The pooled object's scene object no longer exists");
    return owner;
}

}  // namespace LumHost::detail
