/*
 * Looks through a button's direct children for an active mark and stops at the first; marks nested
 * deeper are not found.
 */
#include "app/ShellReport.h"

#include "platform/Transform.h"

namespace Tolvenar {

bool showsRedDot(const std::shared_ptr<Platform::SceneObject>& button) {
    const auto transform = button->transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        const auto child = transform->getChild(i)->sceneObject();
        if (child && child->activeInHierarchy() && (child->name() == "arrow" || child->name() == "redDot")) return true;
    }
    return false;
}

}  // namespace Tolvenar
