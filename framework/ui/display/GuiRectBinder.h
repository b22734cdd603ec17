#pragma once

#include <memory>

#include "framework/ui/binder/GuiBinder.h"
#include "platform/ui/RectTransform.h"

namespace LumHost::UI {

// Places its object: the rectangle's anchored position by "posXY" (a
// Platform::Vector2) or the world position by "worldPosition" (a
// Platform::Vector3), both boxed.
class GuiRectBinder : public GuiBinder {
public:
    // Set in the scene, else the rectangle of the binder's own object.
    std::shared_ptr<Platform::RectTransform> myRectTransform;
    // Follow "posXY".
    bool canChangeLocalPosition = false;
    // Follow "worldPosition".
    bool canChangeWorldPosition = false;

    void monitorProperties() override;

protected:
    void awake() override;

private:
    ValueCallback localPositionChanged;
    ValueCallback worldPositionChanged;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiRectBinder>) {
    using T = GuiRectBinder;
    return describeBinder<T>("LumHost.UI.GuiRectBinder", Platform::makeField<T>("myRectTransform", &T::myRectTransform),
                             Platform::makeField<T>("canChangeLocalPosition", &T::canChangeLocalPosition),
                             Platform::makeField<T>("canChangeWorldPosition", &T::canChangeWorldPosition));
}

}  // namespace LumHost::UI
