#pragma once

#include <memory>
#include <string>

#include "framework/ui/binder/GuiBinder.h"
#include "platform/SceneObject.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/EventHandlers.h"

namespace Brask::Quarvel {

// A button in the mine scene: a click on its enabled collider fires
// "leftClickCallback" (the second click of a pair "doubleClickCallback" with
// `useDoubleClick`) and plays `onSubmitSoundEvent`, a right click fires
// "rightClickCallback". With `canChangeInteractable`, "interactable"
// enables or disables the collider, so that a button that is not
// interactable ignores clicks.
class WorldSpaceButtonBinder : public LumHost::UI::GuiBinder, public Platform::IPointerClickHandler {
public:
    // Set in the scene, else the collider on the binder's own object.
    std::shared_ptr<Platform::BoxCollider2D> boxCollider;
    bool canChangeInteractable = false;
    bool useDoubleClick = false;
    std::string onSubmitSoundEvent;

    void monitorProperties() override;
    void onPointerClick(Platform::PointerEventData& eventData) override;
    // Enables or disables the collider.
    virtual void changeInteractable(bool interactable);

protected:
    void awake() override;

private:
    LumHost::UI::ValueCallback interactableChanged;
};

// A world-space button that also shows `enableState` while interactable and
// `disableState` while not.
class WorldSpaceButtonInteractableBinder : public WorldSpaceButtonBinder {
public:
    std::shared_ptr<Platform::SceneObject> enableState;
    std::shared_ptr<Platform::SceneObject> disableState;

    void changeInteractable(bool interactable) override;
};

template <class T, class... Fields>
[[nodiscard]] constexpr auto describeWorldSpaceButton(std::string_view className, Fields... fields) {
    return LumHost::UI::describeBinder<T>(
        className, Platform::makeField<T, std::shared_ptr<Platform::BoxCollider2D>>("boxCollider", &T::boxCollider),
        Platform::makeField<T, bool>("canChangeInteractable", &T::canChangeInteractable),
        Platform::makeField<T, bool>("useDoubleClick", &T::useDoubleClick),
        Platform::makeField<T, std::string>("onSubmitSoundEvent", &T::onSubmitSoundEvent), fields...);
}
[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<WorldSpaceButtonBinder>) {
    return describeWorldSpaceButton<WorldSpaceButtonBinder>("Brask.Quarvel.WorldSpaceButtonBinder");
}
[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<WorldSpaceButtonInteractableBinder>) {
    using T = WorldSpaceButtonInteractableBinder;
    return describeWorldSpaceButton<T>("Brask.Quarvel.WorldSpaceButtonInteractableBinder",
                                       Platform::makeField<T>("enableState", &T::enableState),
                                       Platform::makeField<T>("disableState", &T::disableState));
}

}  // namespace Brask::Quarvel
