#pragma once

#include "platform/Behaviour.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Platform {

// A widget the player can act on while `interactable` (and the widget is
// active and enabled).
class Selectable : public Behaviour {
public:
    bool interactable = true;

    // Whether an action of the player reaches the widget now.
    [[nodiscard]] bool isInteractable() const { return interactable && isActiveAndEnabled(); }
};

LUM_RECORD(Selectable, "Platform.Selectable", "platform", interactable)

}  // namespace Platform
