#pragma once

#include <cstdint>
#include <memory>

#include "platform/Vector2.h"

namespace Platform {

class SceneObject;

// The mouse button (or touch, as the left button) behind a pointer event.
enum class InputButton : std::int32_t { Left, Right, Middle };

// A navigation event (select, deselect, submit, cancel).
struct BaseEventData {
    // Set by a handler that consumed the event.
    bool used = false;
};

// One pointer's press, as the event system hands it to every handler of the
// press: the same data from the press to the release.
struct PointerEventData : BaseEventData {
    InputButton button = InputButton::Left;
    // Successive clicks on the same object, each within 0.3 s of the last
    // press (1 for a single click).
    std::int32_t clickCount = 0;
    // Unscaled time of the press.
    float clickTime = 0.0f;
    Vector2 position = Vector2::zero();
    // The pointer's movement since the last event.
    Vector2 delta = Vector2::zero();
    // Whether the release will click; a handler of the press or release may
    // clear it, and a drag clears it.
    bool eligibleForClick = false;
    bool dragging = false;
    // The object that took the press.
    std::weak_ptr<SceneObject> pointerPress;
};

}  // namespace Platform
