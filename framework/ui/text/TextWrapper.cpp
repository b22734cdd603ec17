/*
 * Binds a text widget after a checked cast and guards access to it through widget().
 */
#include "framework/ui/text/TextWrapper.h"

#include "framework/foundation/LumException.h"

namespace LumHost::UI {

void TextWrapper::setText(std::shared_ptr<Platform::Component> component) {
    auto widget = std::dynamic_pointer_cast<Platform::Text>(component);
    // A null component passes and unbinds; a failed cast throws before text changes.
    if (component && !widget) throw LumEngine::InvalidCastException("the component is no plain text widget");
    text = std::move(widget);
}

Platform::Text& TextWrapper::widget() const {
    if (!text) throw LumEngine::InvalidOperationException("the text wrapper has no text widget");
    return *text;
}

}  // namespace LumHost::UI
