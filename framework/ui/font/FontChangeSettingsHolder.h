#pragma once

#include <concepts>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/ui/font/FontChangeSetting.h"
#include "framework/ui/font/LocalizationFontChanger.h"
#include "platform/Behaviour.h"
#include "platform/Component.h"
#include "platform/reflection/FieldDescriptor.h"
#include "platform/ui/Text.h"

namespace LumHost::UI {

// A scene component that files its replacement fonts for the text widgets of
// type T with the font switch when it wakes.
template <std::derived_from<Platform::Component> T>
class FontChangeSettingsHolder : public Platform::Behaviour {
public:
    FontChangeSettingsHolder() = default;
    explicit FontChangeSettingsHolder(std::vector<FontChangeSetting> settings_) : settings(std::move(settings_)) {}

    std::vector<FontChangeSetting> settings;

protected:
    void awake() override { LocalizationFontChanger::instance().registerSettings(typeid(T), settings); }
};

// The descriptor of a holder class: its settings.
template <class Holder>
[[nodiscard]] constexpr auto describeFontChangeSettingsHolder(std::string_view className) {
    return Platform::makeRecordDescriptor<Holder>(Platform::TypeKind::Reference, className, "lum_ui",
                                                  Platform::makeField<Holder>("settings", &Holder::settings));
}

// The holder for the engine's plain text widget.
[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<FontChangeSettingsHolder<Platform::Text>>) {
    return describeFontChangeSettingsHolder<FontChangeSettingsHolder<Platform::Text>>(
        "LumHost.UI.FontChangeSettingsHolder<Platform.Text>");
}

}  // namespace LumHost::UI
