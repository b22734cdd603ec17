/*
 * Turns presses, moves, releases and selection changes into handler calls on scene objects. Each
 * button has its own slot: pointerDown fills it, pointerMove updates it and pointerUp empties it,
 * so a move or release without a press does nothing. Objects are held weakly, and one that has
 * gone is simply skipped. Handlers run synchronously and may call back in, which is why state is
 * stored before a dispatch and the slot is checked again after some of them.
 */
#include "platform/ui/EventSystem.h"

#include <cstddef>
#include <utility>

#include "platform/Engine.h"

namespace Platform {

namespace {

std::weak_ptr<EventSystem>& currentSystem() {
    static std::weak_ptr<EventSystem> system;
    return system;
}

// Left, Right and Middle are 0, 1 and 2, the indexes of the three-element per-button arrays; a new
// button needs larger arrays.
std::size_t slot(InputButton button) { return static_cast<std::size_t>(button); }

// Clears the flag when the selection change ends, also by an exception.
class SelectingScope {
public:
    explicit SelectingScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~SelectingScope() { flag_ = false; }
    // A copy's destructor would clear the flag while the change is still running.
    SelectingScope(const SelectingScope&) = delete;
    SelectingScope& operator=(const SelectingScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

std::shared_ptr<EventSystem> EventSystem::current() {
    auto system = currentSystem().lock();
    return system && !system->destroyed() ? system : nullptr;
}

void EventSystem::onEnable() { currentSystem() = selfAs<EventSystem>(); }

void EventSystem::onDisable() {
    // Only the current system clears the entry: with A then B enabled, disabling A leaves B
    // current. Disabling B leaves none, even if A is still enabled.
    if (currentSystem().lock().get() == this) currentSystem().reset();
}

void EventSystem::setSelectedGameObject(const std::shared_ptr<SceneObject>& object) {
    if (selecting_) {
        Debug::logError("Attempting to select while already selecting an object.", sceneObject().get());
        return;
    }
    const auto old = selected_.lock();
    if (old == object) return;
    const SelectingScope scope(selecting_);
    // Both handlers share this data, so `used` set during deselect is still set during select.
    BaseEventData data;
    execute<IDeselectHandler>(old, [&data](IDeselectHandler& handler) { handler.onDeselect(data); });
    selected_ = object;
    execute<ISelectHandler>(object, [&data](ISelectHandler& handler) { handler.onSelect(data); });
}

void EventSystem::select(const std::shared_ptr<SceneObject>& object) {
    // Unlike a direct call, a request made during a selection change is dropped without an error.
    if (const auto system = current(); system && !system->alreadySelecting()) system->setSelectedGameObject(object);
}

void EventSystem::update() {
    const Input& input = Engine::current().input();
    if (input.getButtonDown("Submit")) sendSubmit();
    if (input.getButtonDown("Cancel")) sendCancel();
}

void EventSystem::sendSubmit() {
    BaseEventData data;
    execute<ISubmitHandler>(currentSelectedGameObject(), [&data](ISubmitHandler& handler) { handler.onSubmit(data); });
}

void EventSystem::sendCancel() {
    BaseEventData data;
    execute<ICancelHandler>(currentSelectedGameObject(), [&data](ICancelHandler& handler) { handler.onCancel(data); });
}

// The pointer leads into the button's slot, so it must not be kept past the release or the next
// press.
const PointerEventData* EventSystem::press(InputButton button) const {
    const auto& entry = presses_[slot(button)];
    return entry ? &entry->data : nullptr;
}

void EventSystem::pointerDown(const std::shared_ptr<SceneObject>& object, InputButton button) {
    if (presses_[slot(button)]) pointerUp(button);
    auto target = handlerAtOrAbove<IPointerDownHandler>(object);
    if (!target) target = handlerAtOrAbove<IPointerClickHandler>(object);

    const float now = Engine::current().time().unscaledTime();
    LastClick& last = lastClicks_[slot(button)];
    // Each press is compared with the one before, not the first: presses at 1.0, 1.2 and 1.4 s
    // count 1, 2, 3, and one at 2.0 s starts again at 1. The null test keeps two presses that hit
    // no handler from matching.
    const bool repeated = target && last.object.lock() == target && now - last.time < kDoubleClickTime;
    last = {target, now, repeated ? last.count + 1 : 1};

    Press& entry = presses_[slot(button)].emplace();
    entry.over = object;
    entry.data.button = button;
    entry.data.clickCount = last.count;
    entry.data.clickTime = now;
    entry.data.eligibleForClick = true;
    entry.data.pointerPress = target;
    // Looked up separately from the press target, so a child can take the press while an ancestor
    // takes the drag.
    entry.dragTarget = handlerAtOrAbove<IDragHandler>(object);

    PointerEventData& data = entry.data;
    execute<IPointerDownHandler>(target, [&data](IPointerDownHandler& handler) { handler.onPointerDown(data); });
    // After a release `entry` and `data` refer to a destroyed press, so the slot itself is tested.
    if (!presses_[slot(button)]) return;  // a handler released it
    execute<IInitializePotentialDragHandler>(entry.dragTarget.lock(), [&data](IInitializePotentialDragHandler& handler) {
        handler.onInitializePotentialDrag(data);
    });
}

void EventSystem::pointerMove(Vector2 delta, InputButton button) {
    auto& entry = presses_[slot(button)];
    if (!entry) return;
    PointerEventData& data = entry->data;
    data.delta = delta;
    // Position starts at zero on each press and sums the moves: (3, 0) then (0, 2) gives (3, 2).
    data.position = data.position + delta;
    const auto target = entry->dragTarget.lock();
    if (!data.dragging) {
        // There is no distance threshold, so even a zero move begins the drag and gives up the
        // click.
        data.dragging = true;
        data.eligibleForClick = false;
        execute<IBeginDragHandler>(target, [&data](IBeginDragHandler& handler) { handler.onBeginDrag(data); });
    }
    if (!entry) return;
    execute<IDragHandler>(target, [&data](IDragHandler& handler) { handler.onDrag(data); });
}

void EventSystem::pointerUp(InputButton button) {
    auto& entry = presses_[slot(button)];
    if (!entry) return;
    // The press is moved out and the slot emptied before handlers run, so a nested pointerUp finds
    // nothing and can't send the events twice.
    Press ended = std::move(*entry);
    entry.reset();
    PointerEventData& data = ended.data;
    const auto pressed = data.pointerPress.lock();
    execute<IPointerUpHandler>(pressed, [&data](IPointerUpHandler& handler) { handler.onPointerUp(data); });
    // Searched again after onPointerUp, so a click handler disabled there no longer counts. If a
    // child took the press but only its parent handles clicks, the two differ and no click is
    // sent.
    const auto clickTarget = handlerAtOrAbove<IPointerClickHandler>(ended.over.lock());
    if (data.eligibleForClick && pressed && clickTarget == pressed) {
        execute<IPointerClickHandler>(pressed, [&data](IPointerClickHandler& handler) { handler.onPointerClick(data); });
    }
    if (data.dragging) {
        execute<IEndDragHandler>(ended.dragTarget.lock(), [&data](IEndDragHandler& handler) { handler.onEndDrag(data); });
    }
}

void EventSystem::tap(const std::shared_ptr<SceneObject>& object, InputButton button) {
    pointerDown(object, button);
    pointerUp(button);
}

void EventSystem::hold(const std::shared_ptr<SceneObject>& object, float seconds, InputButton button) {
    pointerDown(object, button);
    Engine::current().runFor(seconds);
    pointerUp(button);
}

void EventSystem::drag(const std::shared_ptr<SceneObject>& object, const std::vector<Vector2>& steps, InputButton button) {
    pointerDown(object, button);
    // With no steps this is a tap; if a handler releases the press midway, the remaining moves do
    // nothing.
    for (const Vector2 step : steps) pointerMove(step, button);
    pointerUp(button);
}

void EventSystem::pointerEnter(const std::shared_ptr<SceneObject>& object) {
    PointerEventData data;
    // Goes from the object up to the root, reading each parent after that level's handlers have
    // run. The data is fresh, not that of a press in progress.
    for (auto transform = object ? object->transform() : nullptr; transform; transform = transform->parent()) {
        execute<IPointerEnterHandler>(transform->sceneObject(), [&data](IPointerEnterHandler& handler) { handler.onPointerEnter(data); });
    }
}

void EventSystem::pointerExit(const std::shared_ptr<SceneObject>& object) {
    PointerEventData data;
    for (auto transform = object ? object->transform() : nullptr; transform; transform = transform->parent()) {
        execute<IPointerExitHandler>(transform->sceneObject(), [&data](IPointerExitHandler& handler) { handler.onPointerExit(data); });
    }
}

}  // namespace Platform
