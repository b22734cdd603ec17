#pragma once

#include <string>
#include <vector>

#include "framework/ui/font/CustomSystemLanguage.h"

namespace LumHost::UI {

// One font to be replaced and the name of the font asset that replaces it.
struct FontPair {
    std::string originalFont;
    std::string newFont;

    [[nodiscard]] friend bool operator==(const FontPair&, const FontPair&) = default;
};

// The replacements one language needs.
struct FontChangeSetting {
    Brask::Quarvel::CustomSystemLanguage language{};
    std::vector<FontPair> fontPairs;

    [[nodiscard]] friend bool operator==(const FontChangeSetting&, const FontChangeSetting&) = default;
};

}  // namespace LumHost::UI
