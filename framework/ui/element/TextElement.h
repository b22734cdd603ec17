#pragma once

#include <memory>
#include <string>

#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/element/UIElement.h"

namespace LumHost::UI {

// The model of a text: the whole text ("text") or a new template ("template").
class TextElement : public UIElement {
public:
    [[nodiscard]] static std::shared_ptr<TextElement> create() { return std::make_shared<TextElement>(); }

    void setTemplate(const std::string& value) { set(BinderProperty::templateProperty, value); }
    void setText(const std::string& text) { set(BinderProperty::textProperty, text); }
};

}  // namespace LumHost::UI
