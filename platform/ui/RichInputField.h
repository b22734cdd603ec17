#pragma once

#include "platform/reflection/FieldDescriptor.h"
#include "platform/ui/InputField.h"

namespace Platform {

// The text field that shows its text with rich-text tags; edited like any
// input field. A plain field's binder also finds this kind.
class RichInputField : public InputField {
public:
    bool richText = true;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<RichInputField>) {
    return makeRecordDescriptor<RichInputField>(TypeKind::Reference, "Platform.RichInputField", "platform",
                                                makeField<RichInputField, bool>("interactable", &RichInputField::interactable),
                                                makeField<RichInputField, bool>("richText", &RichInputField::richText));
}

}  // namespace Platform
