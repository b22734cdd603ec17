#pragma once

#include <memory>
#include <string>

#include "framework/foundation/datastructure/LocalizationKey.h"
#include "platform/reflection/FieldDescriptor.h"
#include "platform/ui/Text.h"

namespace LumHost::UI {

// A plain text widget that takes its designed text as a localization key and
// shows that key's translation once it wakes.
class LocalizedText : public Platform::Text {
public:
    LumEngine::datastructure::LocalizationKey localizationKey;

protected:
    void awake() override;
};

// The key comes from the designed text when the widget wakes.
[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<LocalizedText>) {
    using T = LocalizedText;
    return Platform::makeRecordDescriptor<T>(Platform::TypeKind::Reference, "LumHost.UI.LocalizedText", "lum_ui",
                                             Platform::makeField<T, std::string>("text", &T::text),
                                             Platform::makeField<T, std::shared_ptr<Platform::Font>>("font", &T::font));
}

}  // namespace LumHost::UI
