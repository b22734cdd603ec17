#pragma once

#include <memory>

#include "framework/ui/binder/GuiBinder.h"
#include "platform/ui/CanvasGroup.h"

namespace LumHost::UI {

// Drives a canvas group: whether its subtree takes actions and pointer hits
// (both by "interactable") and its opacity.
class GuiCanvasGroupBinder : public GuiBinder {
public:
    // Set in the scene, else the canvas group on the binder's own object.
    std::shared_ptr<Platform::CanvasGroup> myGroup;
    // Follow "interactable".
    bool canChangeInteractable = true;
    // Follow "alpha".
    bool canChangeAlpha = false;

    void monitorProperties() override;

protected:
    void awake() override;

private:
    // Logs and answers false without a group.
    [[nodiscard]] bool hasGroup() const;

    ValueCallback interactableChanged;
    ValueCallback alphaChanged;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiCanvasGroupBinder>) {
    using T = GuiCanvasGroupBinder;
    return describeBinder<T>("LumHost.UI.GuiCanvasGroupBinder", Platform::makeField<T>("myGroup", &T::myGroup),
                             Platform::makeField<T>("canChangeInteractable", &T::canChangeInteractable),
                             Platform::makeField<T>("canChangeAlpha", &T::canChangeAlpha));
}

}  // namespace LumHost::UI
