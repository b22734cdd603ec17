#pragma once

#include <memory>
#include <string>

#include "framework/ui/element/WidgetElement.h"

namespace LumHost::UI {

// The model of a widget with several labelled values under keys of its choice.
class MultiFieldLabelElement : public WidgetElement {
public:
    [[nodiscard]] static std::shared_ptr<MultiFieldLabelElement> create() {
        return std::make_shared<MultiFieldLabelElement>();
    }

    void setLabel(const std::string& propertyName, const Dynamic& value) { set(propertyName, value); }
    // The value's text; empty when the key is absent.
    [[nodiscard]] std::string getText(const std::string& propertyName) const {
        Dynamic value;
        return tryGetValue(propertyName, value) ? value.toString() : std::string();
    }
};

}  // namespace LumHost::UI
