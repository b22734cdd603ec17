#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/ui/element/UIElement.h"

namespace LumHost::UI {

// The model of a label: one value under a chosen key ("text" by default).
class LabelElement : public UIElement {
public:
    // With a label value, it is written under labelProperty at once.
    explicit LabelElement(std::string labelProperty = "text");
    LabelElement(std::string labelProperty, const Dynamic& label);

    [[nodiscard]] static std::shared_ptr<LabelElement> create(std::string labelProperty = "text") {
        return std::make_shared<LabelElement>(std::move(labelProperty));
    }

    [[nodiscard]] std::int32_t initSize() const override { return 3; }
    [[nodiscard]] const std::string& labelProperty() const noexcept { return labelProperty_; }

    void setLabel(const Dynamic& value) { set(labelProperty_, value); }
    // "<" + styleId + " " + the value's text + ">".
    void setLabel(const Dynamic& value, const std::string& styleId);
    void setTemplate(const std::string& value);

private:
    std::string labelProperty_;
};

}  // namespace LumHost::UI
