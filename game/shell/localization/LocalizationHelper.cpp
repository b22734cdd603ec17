/*
 * Gives each language's name as its own speakers write it. The names are fixed here and not read
 * from the text table, so the list looks the same under every current language and needs no loaded
 * table.
 */
#include "game/shell/localization/LocalizationHelper.h"

#include "framework/foundation/EnumReflection.h"
#include "game/shell/localization/ArabicShaper.h"

namespace Brask::Quarvel {

std::string LocalizationHelper::ToLocalizedString(CustomSystemLanguage language) {
    using L = CustomSystemLanguage;
    switch (language) {
        case L::Arabic:
            // The literal is in logical order with unjoined letters, so it is shaped here, as
            // `getString` does for Arabic table texts.
            return shapeArabic("العربية");
        case L::Chinese:
            // This general name has no counterpart in
            // `LocalizationInfoManager::supportedLanguage`, so the language popup offers only the
            // two specific Chinese entries below.
            return "中文";
        case L::English:
            return "English";
        case L::French:
            return "Français";
        case L::German:
            return "Deutsch";
        case L::Indonesian:
            return "Bahasa Indonesia";
        case L::Italian:
            return "Italiano";
        case L::Japanese:
            return "日本語";
        case L::Korean:
            return "한국어";
        case L::Portuguese:
            return "Português";
        case L::Russian:
            return "Русский";
        case L::Spanish:
            return "Español";
        case L::Thai:
            return "ภาษาไทย";
        case L::ChineseSimplified:
            return "简体中文";
        case L::ChineseTraditional:
            return "繁體中文";
        case L::Malay:
            return "Bahasa Melayu";
        // A language added to the supported list without a case here would appear under its
        // enumeration name.
        default:
            return LumEngine::enumName(language);
    }
}

}  // namespace Brask::Quarvel
