#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Debug.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/reflection/FieldDescriptor.h"
#include "platform/ui/EventHandlers.h"

namespace Platform {

// The UI's event system: holds the current selection, sends navigation
// events to it ("Submit" and "Cancel" going down in a frame send submit and
// cancel), and stands in for the pointer input module: tests (and the
// program) press, move and release pointers on objects through the hooks
// below. The selection changes only when asked, never by a press.
// The last one enabled is `current`. Main thread only.
class EventSystem : public Behaviour {
public:
    // Two presses on one object closer than this are one double click.
    static constexpr float kDoubleClickTime = 0.3f;

    // The current event system; none while none is enabled.
    [[nodiscard]] static std::shared_ptr<EventSystem> current();

    [[nodiscard]] std::shared_ptr<SceneObject> currentSelectedGameObject() const { return selected_.lock(); }
    // Deselects the old selection, then selects object (none clears it). An
    // equal selection changes nothing; a call from inside a select or
    // deselect handler logs an error and changes nothing.
    void setSelectedGameObject(const std::shared_ptr<SceneObject>& object);
    [[nodiscard]] bool alreadySelecting() const noexcept { return selecting_; }
    // Selects object through the current event system, if there is one.
    static void select(const std::shared_ptr<SceneObject>& object);

    // Pointer hooks. A press goes to the nearest object at or above object
    // that handles pointer down (else click); the release goes to the same,
    // then a click when still eligible and the click handler at or above
    // object is the pressed one; a press on a drag handler also starts a
    // potential drag. Pressing a button already down releases it first.
    void pointerDown(const std::shared_ptr<SceneObject>& object, InputButton button = InputButton::Left);
    // Moves the held pointer: the first move begins the drag, every move drags.
    void pointerMove(Vector2 delta, InputButton button = InputButton::Left);
    void pointerUp(InputButton button = InputButton::Left);
    // Press and release at once.
    void tap(const std::shared_ptr<SceneObject>& object, InputButton button = InputButton::Left);
    // Press, run the engine's frames for seconds, release. Outside a frame only.
    void hold(const std::shared_ptr<SceneObject>& object, float seconds, InputButton button = InputButton::Left);
    // Press, move by each step, release.
    void drag(const std::shared_ptr<SceneObject>& object, const std::vector<Vector2>& steps,
              InputButton button = InputButton::Left);
    // Enter and exit go to object and each of its ancestors.
    void pointerEnter(const std::shared_ptr<SceneObject>& object);
    void pointerExit(const std::shared_ptr<SceneObject>& object);
    // Submit and cancel to the current selection.
    void sendSubmit();
    void sendCancel();

    // The press of button in progress, if any.
    [[nodiscard]] const PointerEventData* press(InputButton button) const;

    // Calls fn on every component of object that implements Handler (a
    // behaviour only while enabled and active); an exception is logged with
    // the component and the rest still run. Returns whether any handled it.
    template <class Handler, class Fn>
    static bool execute(const std::shared_ptr<SceneObject>& object, Fn&& fn);
    // The nearest object at or above object with a Handler that would run.
    template <class Handler>
    [[nodiscard]] static std::shared_ptr<SceneObject> handlerAtOrAbove(const std::shared_ptr<SceneObject>& object);

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    struct Press {
        PointerEventData data;
        std::weak_ptr<SceneObject> over;
        std::weak_ptr<SceneObject> dragTarget;
    };
    struct LastClick {
        std::weak_ptr<SceneObject> object;
        float time = 0.0f;
        std::int32_t count = 0;
    };

    template <class Handler>
    [[nodiscard]] static Handler* liveHandler(const std::shared_ptr<Component>& component);

    std::weak_ptr<SceneObject> selected_;
    bool selecting_ = false;
    std::optional<Press> presses_[3];
    LastClick lastClicks_[3];
};

template <class Handler>
Handler* EventSystem::liveHandler(const std::shared_ptr<Component>& component) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (!handler || component->destroyed()) return nullptr;
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get()); behaviour && !behaviour->isActiveAndEnabled()) {
        return nullptr;
    }
    return handler;
}

template <class Handler, class Fn>
bool EventSystem::execute(const std::shared_ptr<SceneObject>& object, Fn&& fn) {
    if (!object || object->destroyed()) return false;
    bool handled = false;
    const auto components = object->components();
    for (const auto& component : components) {
        Handler* handler = liveHandler<Handler>(component);
        if (!handler) continue;
        handled = true;
        try {
            fn(*handler);
        } catch (...) {
            Debug::logException(std::current_exception(), component.get());
        }
    }
    return handled;
}

template <class Handler>
std::shared_ptr<SceneObject> EventSystem::handlerAtOrAbove(const std::shared_ptr<SceneObject>& object) {
    for (auto transform = object ? object->transform() : nullptr; transform; transform = transform->parent()) {
        auto owner = transform->sceneObject();
        if (!owner) break;
        for (const auto& component : owner->components()) {
            if (liveHandler<Handler>(component)) return owner;
        }
    }
    return nullptr;
}

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<EventSystem>) {
    return makeRecordDescriptor<EventSystem>(TypeKind::Reference, "Platform.EventSystem", "platform");
}

}  // namespace Platform
