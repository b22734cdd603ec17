#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/element/UIElement.h"

namespace LumHost::UI {

// The model of a typewriter text: the text to reveal, a text to show whole
// at once, and the speed (characters per second) or the duration of the reveal.
class TypeWriterElement : public UIElement {
public:
    [[nodiscard]] static std::shared_ptr<TypeWriterElement> create() { return std::make_shared<TypeWriterElement>(); }

    void setText(const std::string& text) { set(BinderProperty::textProperty, text); }
    // The last text set; empty before any.
    [[nodiscard]] std::string getText() const {
        Dynamic value;
        return tryGetValue(BinderProperty::textProperty, value) ? value.as<std::string>() : std::string();
    }
    void setInstantText(const std::string& text) { set(BinderProperty::typewriterInstantProperty, text); }
    void setSpeed(std::int32_t charsPerSecond) { set(BinderProperty::typewriterSpeedProperty, charsPerSecond); }
    void setDuration(float seconds) { set(BinderProperty::typewriterDurationProperty, seconds); }
};

}  // namespace LumHost::UI
