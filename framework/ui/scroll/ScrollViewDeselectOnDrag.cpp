/*
 * Passes null as the selected object when a drag begins, and does nothing without a current event
 * system.
 */
#include "framework/ui/scroll/ScrollViewDeselectOnDrag.h"

#include "platform/ui/EventSystem.h"

namespace LumHost::UI {

void ScrollViewDeselectOnDrag::onBeginDrag(Platform::PointerEventData&) {
    if (const auto system = Platform::EventSystem::current()) system->setSelectedGameObject(nullptr);
}

}  // namespace LumHost::UI
