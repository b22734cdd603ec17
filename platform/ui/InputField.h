#pragma once

#include <string>

#include "platform/reflection/FieldDescriptor.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/WidgetEvent.h"

namespace Platform {

// A single text the player edits: every change of the text is told to
// `onValueChanged`, the end of an edit (focus lost, Return, Escape) to
// `onEndEdit` with the text at that moment.
class InputField : public Selectable {
public:
    WidgetEvent<const std::string&> onValueChanged;
    WidgetEvent<const std::string&> onEndEdit;

    [[nodiscard]] const std::string& text() const noexcept { return text_; }
    // An equal text changes nothing.
    void setText(const std::string& text) {
        if (text == text_) return;
        text_ = text;
        onValueChanged.invoke(text_);
    }
    void setTextWithoutNotify(std::string text) { text_ = std::move(text); }

    // Test hooks: the player types characters at the end, and stops editing.
    void type(const std::string& characters) { setText(text_ + characters); }
    void endEdit() { onEndEdit.invoke(std::string(text_)); }

private:
    friend constexpr auto lumDescribe(std::type_identity<InputField>);

    std::string text_;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<InputField>) {
    return makeRecordDescriptor<InputField>(TypeKind::Reference, "Platform.InputField", "platform",
                                            makeField<InputField, bool>("interactable", &InputField::interactable),
                                            makeField<InputField, std::string>("text", &InputField::text_));
}

}  // namespace Platform
