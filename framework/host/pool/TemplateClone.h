#pragma once

#include <concepts>
#include <memory>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Instantiate.h"
#include "platform/SceneObject.h"

namespace LumHost::detail {

// A live copy of the template as a scene root, and its T component (added
// when the copy has none). With keep the copy survives scene loads.
template <std::derived_from<Platform::Component> T>
[[nodiscard]] std::shared_ptr<T> cloneWithComponent(const std::shared_ptr<Platform::SceneObject>& templateObject,
                                                    bool keep) {
    const auto clone = Platform::instantiate(templateObject);
    if (keep) Platform::Engine::current().scene().keepAcrossLoads(clone);
    if (auto component = clone->getComponent<T>()) return component;
    return clone->addComponent<T>();
}

}  // namespace LumHost::detail
