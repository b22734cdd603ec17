#pragma once

#include <concepts>
#include <memory>

#include "framework/ui/font/LocalizationFontChanger.h"
#include "framework/ui/text/IText.h"
#include "game/shell/localization/RichTextWrapper.h"
#include "platform/Behaviour.h"
#include "platform/ui/RichText.h"

namespace Brask::Quarvel {

// Registers every Widget on its object and below (inactive ones too) with
// the font switch when it wakes, each through a new Wrapper: for texts that
// appear after the UI was loaded.
template <std::derived_from<Platform::Component> Widget, std::derived_from<LumHost::UI::IText> Wrapper>
class FontChangerLateBinding : public Platform::Behaviour {
protected:
    void awake() override {
        if (const auto owner = sceneObject()) {
            LumHost::UI::LocalizationFontChanger::instance().registerAll<Widget, Wrapper>(*owner);
        }
    }
};

// The late binding of rich-text labels.
class RichFontChangerLateBinding : public FontChangerLateBinding<Platform::RichText, RichTextWrapper> {};

}  // namespace Brask::Quarvel
