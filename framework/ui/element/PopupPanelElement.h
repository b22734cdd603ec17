#pragma once

#include <memory>

#include "framework/ui/element/UIPanelElement.h"

namespace LumHost::UI {

// The model of a popup: on the popup stack (PopupUIStack) from `showPanel`
// until `hidePanel`. Every subclass that overrides either calls the base, so
// that the stack stays in step with what is shown. Popups live in a
// shared_ptr (the stack holds them).
class PopupPanelElement : public UIPanelElement, public std::enable_shared_from_this<PopupPanelElement> {
public:
    // Pushes the popup (unless it is on the stack already), then shows it.
    // Throws InvalidOperationException for a popup that no shared_ptr owns.
    void showPanel() override;
    // Hides the popup, then removes it from the stack.
    void hidePanel() override;
    // Whether the device's back key must leave the popup open.
    [[nodiscard]] virtual bool blockBackButton() const { return false; }
    // What closing the popup undoes.
    virtual void cleanUp() = 0;
    void cleanUpAndHide() {
        cleanUp();
        hidePanel();
    }
};

}  // namespace LumHost::UI
