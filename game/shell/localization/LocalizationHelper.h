#pragma once

#include <string>

#include "framework/ui/font/CustomSystemLanguage.h"

namespace Brask::Quarvel {

class LocalizationHelper {
public:
    LocalizationHelper() = delete;

    // The language's name in that language (Arabic shaped for display); an
    // unlisted language gives its enumeration name.
    [[nodiscard]] static std::string ToLocalizedString(CustomSystemLanguage language);
};

}  // namespace Brask::Quarvel
