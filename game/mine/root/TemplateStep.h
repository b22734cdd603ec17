#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/SceneObject.h"

namespace Brask::Quarvel {

// One template the battle initialisation needs: skipped when its pool exists
// already, else loaded from `path` and handed to `makePool`.
struct TemplateStep {
    std::string path;
    std::function<bool()> isLoaded;
    std::function<void(const std::shared_ptr<Platform::SceneObject>&)> makePool;
};

}  // namespace Brask::Quarvel
