#pragma once

#include <memory>
#include <string>

#include "platform/SceneObject.h"

namespace HostTest {

// A new scene object named name under parent.
inline std::shared_ptr<Platform::SceneObject> childOf(const std::shared_ptr<Platform::SceneObject>& parent,
                                                      const std::string& name) {
    auto object = Platform::SceneObject::create(name);
    object->transform()->setParent(parent->transform());
    return object;
}

}  // namespace HostTest
