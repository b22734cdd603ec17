#pragma once

#include <memory>

#include "platform/SceneObject.h"

namespace Tolvenar {

// Whether the button shows a red-dot mark: an active child named "arrow" or
// "redDot" (a notifier mark, shown while its flag is up).
[[nodiscard]] bool showsRedDot(const std::shared_ptr<Platform::SceneObject>& button);

}  // namespace Tolvenar
