#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/ui/font/CustomSystemLanguage.h"
#include "game/shell/data/GameTable.h"
#include "game/shell/data/rows/LocalizationInfo.h"

namespace Brask::Quarvel {

// The text table, by key, and the display language every text is read in.
// Until the table has loaded, `LocalizationKey` texts are their keys. Main
// thread only.
class LocalizationInfoManager : public GameTable<LocalizationInfoManager, &LocalizationInfo::key> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.LocalizationInfoManager";
    static constexpr std::string_view prefix = "LocalizationInfo";
    static constexpr CustomSystemLanguage DEFAULT_LANGUAGE = CustomSystemLanguage::English;
    // The languages with a column, in column order (also the language list's order).
    static constexpr std::array<CustomSystemLanguage, 15> supportedLanguage = {
        CustomSystemLanguage::English,    CustomSystemLanguage::ChineseTraditional,
        CustomSystemLanguage::ChineseSimplified, CustomSystemLanguage::Japanese,
        CustomSystemLanguage::Korean,     CustomSystemLanguage::Italian,
        CustomSystemLanguage::German,     CustomSystemLanguage::French,
        CustomSystemLanguage::Portuguese, CustomSystemLanguage::Spanish,
        CustomSystemLanguage::Arabic,     CustomSystemLanguage::Thai,
        CustomSystemLanguage::Malay,      CustomSystemLanguage::Russian,
        CustomSystemLanguage::Indonesian};

    // The text of key in the current language, backslash-n pairs turned into
    // line breaks and Arabic shaped for right-to-left display. A missing key,
    // or a current language without a column, logs an error and gives
    // "ERROR: " + key.
    [[nodiscard]] static std::string getString(const std::string& key);

    [[nodiscard]] static CustomSystemLanguage systemLanguage() noexcept;
    [[nodiscard]] static bool IsSupported(CustomSystemLanguage language) noexcept;
    // Makes language current (English when unsupported), stores it in the
    // "language" preference when savePref, switches every registered text's
    // font and re-localizes every trigger.
    static void setLanguage(CustomSystemLanguage language, bool savePref);
    // The language stored in the "language" preference, else the device's;
    // English when that is unsupported. English without an engine.
    [[nodiscard]] static CustomSystemLanguage preferredLanguage();

    // Installs `getString` as every `LocalizationKey`'s look-up and takes the
    // language from the preference again.
    void onLoadComplete() override;

    // Test only: English, and keys read as themselves again.
    static void resetLanguageForTests();
};

}  // namespace Brask::Quarvel
