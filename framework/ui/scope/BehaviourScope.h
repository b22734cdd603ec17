#pragma once

#include <memory>

#include "framework/ui/scope/IScope.h"
#include "platform/Behaviour.h"
#include "platform/SceneObject.h"

namespace LumHost::UI {

// A scope that lives on a scene object; binders find the nearest one at or
// above their own object.
class BehaviourScope : public Platform::Behaviour, public IScope {
public:
    // The first scope on object, else on its nearest ancestor that has one;
    // none when there is none.
    [[nodiscard]] static std::shared_ptr<BehaviourScope> findAtOrAbove(const Platform::SceneObject& object) {
        for (auto transform = object.transform(); transform; transform = transform->parent()) {
            const auto owner = transform->sceneObject();
            if (!owner) break;
            if (auto scope = owner->getComponent<BehaviourScope>()) return scope;
        }
        return nullptr;
    }

protected:
    BehaviourScope() = default;
};

}  // namespace LumHost::UI
