#pragma once

#include <string>
#include <vector>

#include "framework/ui/font/CustomSystemLanguage.h"
#include "platform/reflection/FieldDescriptor.h"

namespace LumHost::UI {

// One font to be replaced and the name of the font asset that replaces it.
struct FontPair {
    std::string originalFont;
    std::string newFont;

    [[nodiscard]] friend bool operator==(const FontPair&, const FontPair&) = default;
};

LUM_VALUE_RECORD(FontPair, "LumHost.UI.FontPair", "lum_ui", originalFont, newFont)

// The replacements one language needs.
struct FontChangeSetting {
    Brask::Quarvel::CustomSystemLanguage language{};
    std::vector<FontPair> fontPairs;

    [[nodiscard]] friend bool operator==(const FontChangeSetting&, const FontChangeSetting&) = default;
};

// In a template the language is its number.
LUM_VALUE_RECORD(FontChangeSetting, "LumHost.UI.FontChangeSetting", "lum_ui", language, fontPairs)

}  // namespace LumHost::UI
