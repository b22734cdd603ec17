/*
 * Lets scope values drive a scroll view's vertical position and the axes it may scroll. Waking
 * finds the view on the same object if none was set; monitorProperties then registers one callback
 * for each setting that is on. The callbacks share one wrapper, which checks the view before
 * touching it.
 */
#include "framework/ui/input/GuiScrollRectBinder.h"

#include "framework/host/scene/SceneObjectExtension.h"
#include "framework/ui/binder/BinderProperty.h"
#include "platform/Debug.h"

namespace LumHost::UI {

void GuiScrollRectBinder::awake() {
    if (SceneObjectExtension::isNull(myScrollRect)) myScrollRect = getComponent<Platform::ScrollRect>();
}

// Without a scroll view a value is logged like the other widget binders do.
template <class Change>
ValueCallback GuiScrollRectBinder::onScrollRect(Change change) {
    // The view is looked up through this at each call and not captured, so a view replaced or gone
    // since registration is noticed.
    return [this, change](const Dynamic& value) {
        if (SceneObjectExtension::isNull(myScrollRect)) {
            Platform::Debug::logError("ScrollRect is Null at SceneObject: " + name(), sceneObject().get());
            return;
        }
        change(*myScrollRect, value);
    };
}

void GuiScrollRectBinder::monitorProperties() {
    GuiBinder::monitorProperties();
    // The settings are read only here: switching one on later registers nothing until
    // monitorProperties runs again.
    if (canChangeVerticalPosition) {
        if (!_changePosition) {
            _changePosition = onScrollRect([](Platform::ScrollRect& view, const Dynamic& value) {
                view.setVerticalNormalizedPosition(value.as<float>());
            });
        }
        monitorProperty(BinderProperty::yPositionProperty, _changePosition);
    }
    if (canChangeHorizontalScroll) {
        if (!_changeHorizontal) {
            // Sets the axis flag alone; the scroll position is left as it is.
            _changeHorizontal = onScrollRect([](Platform::ScrollRect& view, const Dynamic& value) { view.horizontal = value.as<bool>(); });
        }
        monitorProperty(BinderProperty::scrollHorizontalProperty, _changeHorizontal);
    }
    if (canChangeVertialScroll) {
        if (!_changeVertical) {
            _changeVertical = onScrollRect([](Platform::ScrollRect& view, const Dynamic& value) { view.vertical = value.as<bool>(); });
        }
        monitorProperty(BinderProperty::scrollVerticalProperty, _changeVertical);
    }
}

}  // namespace LumHost::UI
