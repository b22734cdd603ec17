#include "framework/ui/element/PopupPanelElement.h"

#include "framework/foundation/LumException.h"
#include "framework/ui/element/PopupUIStack.h"

namespace LumHost::UI {

void PopupPanelElement::showPanel() {
    PopupUIStack& stack = PopupUIStack::instance();
    // Pushed once: a second entry would outlive the first hide as an
    // invisible popup that takes the back key.
    if (!stack.contains(*this)) {
        auto self = weak_from_this().lock();
        if (!self) throw LumEngine::InvalidOperationException("a popup must be owned by a shared_ptr to be shown");
        stack.push(std::move(self));
    }
    setEnabled(true);
}

void PopupPanelElement::hidePanel() {
    setEnabled(false);
    PopupUIStack::instance().remove(*this);
}

}  // namespace LumHost::UI
