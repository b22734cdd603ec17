/*
 * Queues scripted key events and turns them into the held, down and up sets that the queries read.
 * beginFrame applies them, and endFrame clears down and up while held keys stay. Mouse buttons are
 * keys in the same sets.
 */
#include "platform/Input.h"

#include <utility>

#include "platform/EngineException.h"

namespace Platform {

namespace {
bool mouseKey(int button, KeyCode& key) {
    if (button < 0 || button > 2) return false;
    // Relies on the key codes of the three mouse buttons being consecutive.
    key = static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
    return true;
}
}  // namespace

bool Input::getMouseButton(int button) const {
    KeyCode key{};
    return mouseKey(button, key) && getKey(key);
}

bool Input::getMouseButtonDown(int button) const {
    KeyCode key{};
    return mouseKey(button, key) && getKeyDown(key);
}

bool Input::getMouseButtonUp(int button) const {
    KeyCode key{};
    return mouseKey(button, key) && getKeyUp(key);
}

const Touch& Input::getTouch(int index) const {
    if (index < 0 || index >= touchCount()) throw EngineException("Index out of bounds of the touches");
    return touches_[static_cast<std::size_t>(index)];
}

void Input::pressKey(KeyCode key) { pending_.push_back({key, EventKind::Press}); }
void Input::releaseKey(KeyCode key) { pending_.push_back({key, EventKind::Release}); }
void Input::tapKey(KeyCode key) { pending_.push_back({key, EventKind::Tap}); }

void Input::apply(const Event& event) {
    switch (event.kind) {
        case EventKind::Press:
        case EventKind::Tap:
            // The insert fails for a key already held, so it does not count as down again, and a
            // tap on it schedules no release.
            if (!held_.insert(event.key).second) break;
            down_.insert(event.key);
            if (event.kind == EventKind::Tap) releaseNextFrame_.push_back(event.key);
            break;
        case EventKind::Release:
            if (held_.erase(event.key) > 0) up_.insert(event.key);
            break;
    }
}

void Input::beginFrame() {
    // Releases of the last frame's taps come first: a key tapped again would otherwise still be
    // held, and its new press ignored.
    for (const KeyCode key : std::exchange(releaseNextFrame_, {})) apply({key, EventKind::Release});
    for (const Event& event : std::exchange(pending_, {})) apply(event);
}

void Input::endFrame() {
    down_.clear();
    up_.clear();
}

}  // namespace Platform
