/*
 * Turns pointer clicks on a 2D collider into view-model callbacks. The collider's enabled flag is
 * the only record of whether the button is interactable: changeInteractable writes it and
 * onPointerClick reads it. The derived binder extends that write to two state objects.
 */
#include "game/shell/binders/WorldSpaceButtonBinder.h"

#include "framework/host/scene/SceneObjectExtension.h"
#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/input/GuiAudioManager.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

using LumHost::UI::BinderProperty;

void WorldSpaceButtonBinder::awake() {
    if (!boxCollider) boxCollider = getComponent<Platform::BoxCollider2D>();
}

void WorldSpaceButtonBinder::monitorProperties() {
    GuiBinder::monitorProperties();
    if (!canChangeInteractable) return;
    // Without a collider the property is not monitored at all, so derived state objects do not
    // follow it either.
    if (!boxCollider) {
        Platform::Debug::logError("Box Collider 2D is Null at SceneObject: " + name(), sceneObject().get());
        return;
    }
    if (!interactableChanged) {
        // The call is virtual, so one callback also serves the derived binder's override.
        interactableChanged = [this](const LumEngine::Dynamic& value) { changeInteractable(value.as<bool>()); };
    }
    monitorProperty(BinderProperty::interactableProperty, interactableChanged);
}

void WorldSpaceButtonBinder::changeInteractable(bool interactable) {
    if (boxCollider) boxCollider->setEnabled(interactable);
}

void WorldSpaceButtonBinder::onPointerClick(Platform::PointerEventData& eventData) {
    if (!boxCollider || !boxCollider->enabled()) return;
    const char* key = nullptr;
    switch (eventData.button) {
        case Platform::InputButton::Left:
            // With useDoubleClick on, click counts 1, 2 and 3 choose left, double and left: only
            // exactly 2 counts as a double click.
            key = useDoubleClick && eventData.clickCount == 2 ? BinderProperty::doubleClickCBProperty
                                                              : BinderProperty::leftClickCBProperty;
            if (!onSubmitSoundEvent.empty()) LumHost::UI::GuiAudioManager::playOneShot(onSubmitSoundEvent);
            break;
        case Platform::InputButton::Right:
            key = BinderProperty::rightClickCBProperty;
            break;
        case Platform::InputButton::Middle:
            // Returns before fireCallback, since no key was chosen for this button.
            return;
    }
    fireCallback(key);
}

void WorldSpaceButtonInteractableBinder::changeInteractable(bool interactable) {
    WorldSpaceButtonBinder::changeInteractable(interactable);
    if (SceneObjectExtension::isNotNull(enableState)) enableState->setActive(interactable);
    if (SceneObjectExtension::isNotNull(disableState)) disableState->setActive(!interactable);
}

}  // namespace Brask::Quarvel
