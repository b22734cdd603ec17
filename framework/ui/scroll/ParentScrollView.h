#pragma once

#include <memory>

#include "framework/host/scene/TransformExtension.h"
#include "platform/Component.h"
#include "platform/ui/ScrollRect.h"

namespace LumHost::UI {

// The nearest scroll view at or above the parent of owner's object (the
// object itself is not searched); none at the top.
[[nodiscard]] inline std::shared_ptr<Platform::ScrollRect> parentScrollViewOf(const Platform::Component& owner) {
    const auto parent = owner.transform()->parent();
    return parent ? TransformExtension::FindInParents<Platform::ScrollRect>(parent) : nullptr;
}

}  // namespace LumHost::UI
