/*
 * Keeps the shown popups in one program-wide vector whose back is the top of the stack.
 */
#include "framework/ui/element/PopupUIStack.h"

#include <algorithm>

#include "framework/foundation/NoDestructor.h"
#include "framework/ui/element/PopupPanelElement.h"

namespace LumHost::UI {

PopupUIStack& PopupUIStack::instance() {
    // Popups are program-long models; nothing needs them released at exit.
    static LumEngine::NoDestructor<PopupUIStack> stack;
    return *stack;
}

void PopupUIStack::resetForTests() { instance().popups_.clear(); }

std::shared_ptr<PopupPanelElement> PopupUIStack::pop() {
    if (popups_.empty()) return nullptr;
    auto top = std::move(popups_.back());
    popups_.pop_back();
    return top;
}

bool PopupUIStack::contains(const PopupPanelElement& popup) const {
    return std::any_of(popups_.begin(), popups_.end(), [&popup](const auto& p) { return p.get() == &popup; });
}

// Pops down to the match, then pushes back what lay above, last popped first: removing B from A,
// B, C, D sets aside D and C, then pushes C and D.
void PopupUIStack::remove(const PopupPanelElement& popup) {
    std::vector<std::shared_ptr<PopupPanelElement>> above;
    while (!popups_.empty()) {
        auto top = pop();
        // The stack's reference, perhaps the last one, ends with this iteration, so popup must not
        // be read afterwards.
        if (top.get() == &popup) break;
        above.push_back(std::move(top));
    }
    while (!above.empty()) {
        push(std::move(above.back()));
        above.pop_back();
    }
}

}  // namespace LumHost::UI
