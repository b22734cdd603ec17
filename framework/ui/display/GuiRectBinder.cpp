/*
 * Moves an object from boxed vectors in its scope. Each flag that is set registers one callback,
 * built on the first pass and kept for later ones; flags are read only when monitorProperties
 * runs.
 */
#include "framework/ui/display/GuiRectBinder.h"

#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/element/ElementValues.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace LumHost::UI {

void GuiRectBinder::awake() {
    if (!myRectTransform) myRectTransform = getComponent<Platform::RectTransform>();
}

void GuiRectBinder::monitorProperties() {
    GuiBinder::monitorProperties();
    if (canChangeLocalPosition) {
        if (!localPositionChanged) {
            localPositionChanged = [this](const Dynamic& value) {
                // Unboxed before the rectangle is checked, so null or a value of another kind
                // throws even when there is no rectangle.
                const auto position = unboxed<Platform::Vector2>(value);
                if (myRectTransform) myRectTransform->setAnchoredPosition(position);
            };
        }
        monitorProperty(BinderProperty::xyPositionProperty, localPositionChanged);
    }
    if (canChangeWorldPosition) {
        if (!worldPositionChanged) {
            worldPositionChanged = [this](const Dynamic& value) {
                // Goes through the object's transform, so it works without myRectTransform.
                transform()->setPosition(unboxed<Platform::Vector3>(value));
            };
        }
        monitorProperty(BinderProperty::worldPositionProperty, worldPositionChanged);
    }
}

}  // namespace LumHost::UI
