/*
 * Turns a monitored index into a position for the grid's rectangle, measured in whole cells.
 */
#include "framework/ui/input/GuiGridScrollBinder.h"

#include "framework/host/scene/SceneObjectExtension.h"
#include "framework/ui/binder/BinderProperty.h"
#include "platform/Debug.h"
#include "platform/ui/RectTransform.h"

namespace LumHost::UI {

void GuiGridScrollBinder::awake() {
    if (SceneObjectExtension::isNull(myGrid)) myGrid = getComponent<Platform::GridLayoutGroup>();
}

void GuiGridScrollBinder::monitorProperties() {
    GuiBinder::monitorProperties();
    if (!_scroll) _scroll = [this](const Dynamic& value) { scrollTo(value.as<std::int32_t>()); };
    monitorProperty(BinderProperty::scrollValueProperty, _scroll);
}

// With cells of 100 by 50, spacing of 10 by 5 and index 3, the offset is (330, 165); with only
// scrollX set, the rectangle goes to (330, 0). Index 0 returns it to (0, 0), and a negative index
// gives negative offsets. A missing grid or rectangle logs an error and moves nothing.
void GuiGridScrollBinder::scrollTo(std::int32_t index) {
    const auto rect = getComponent<Platform::RectTransform>();
    if (SceneObjectExtension::isNull(myGrid) || !rect) {
        Platform::Debug::logError("GridLayoutGroup is Null at SceneObject: " + name(), sceneObject().get());
        return;
    }
    const auto steps = static_cast<float>(index);
    const Platform::Vector2 offset{(myGrid->cellSize.x + myGrid->spacing.x) * steps, (myGrid->cellSize.y + myGrid->spacing.y) * steps};
    rect->setAnchoredPosition({scrollX ? offset.x : 0.0f, scrollY ? offset.y : 0.0f});
}

}  // namespace LumHost::UI
