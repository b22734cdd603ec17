#pragma once

#include <concepts>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/ui/font/FontChangeSetting.h"
#include "framework/ui/font/LocalizationFontChanger.h"
#include "platform/Behaviour.h"
#include "platform/Component.h"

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

}  // namespace LumHost::UI
