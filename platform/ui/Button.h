#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/ui/Selectable.h"

namespace Platform {

// A push button: `click` (the player's tap, or a test's) runs the click
// listeners in the order they were added, when the button is interactable.
class Button : public Selectable {
public:
    using Listener = std::function<void()>;

    // Returns the id that removes it.
    std::size_t addClickListener(Listener listener) {
        listeners_.emplace_back(nextId_, std::move(listener));
        return nextId_++;
    }
    void removeClickListener(std::size_t id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }

    // Returns whether the click reached the listeners. A listener added or
    // removed during the click takes effect from the next one.
    bool click() {
        if (!isInteractable()) return false;
        const auto listeners = listeners_;
        for (const auto& [id, listener] : listeners) listener();
        return true;
    }

private:
    std::vector<std::pair<std::size_t, Listener>> listeners_;
    std::size_t nextId_ = 1;
};

// Listeners are wiring made at run time, not part of a template.
[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<Button>) {
    return makeRecordDescriptor<Button>(TypeKind::Reference, "Platform.Button", "platform",
                                        makeField<Button, bool>("interactable", &Button::interactable));
}

}  // namespace Platform
