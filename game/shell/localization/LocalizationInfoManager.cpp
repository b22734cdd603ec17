/*
 * Looks up texts by key in the current language and carries out a change of that language. The
 * language is one static value shared by all look-ups: `onLoadComplete` takes it from the
 * preference, and `setLanguage` changes it, then has fonts and registered texts follow. Both
 * accept only supported languages, with English in place of others.
 */
#include "game/shell/localization/LocalizationInfoManager.h"

#include <algorithm>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/ui/font/LocalizationFontChanger.h"
#include "game/shell/localization/ArabicShaper.h"
#include "game/shell/localization/LocalizationController.h"
#include "game/shell/preferences/PlayerPreferences.h"
#include "platform/Debug.h"
#include "platform/Engine.h"

namespace Brask::Quarvel {
namespace {

// English until the table has loaded or `setLanguage` is called. Callers get a reference, so
// assigning to the result changes the language for all.
CustomSystemLanguage& current() {
    static CustomSystemLanguage language = LocalizationInfoManager::DEFAULT_LANGUAGE;
    return language;
}

// The row's column for language; none for a language without one.
[[nodiscard]] const std::string* column(const LocalizationInfo& row, CustomSystemLanguage language) {
    using L = CustomSystemLanguage;
    // Must have a case for every entry of `supportedLanguage`; one without would turn all its
    // texts into errors in `getString`.
    switch (language) {
        case L::English: return &row.English;
        case L::ChineseTraditional: return &row.ChineseTraditional;
        case L::ChineseSimplified: return &row.ChineseSimplified;
        case L::Japanese: return &row.Japanese;
        case L::Korean: return &row.Korean;
        case L::Italian: return &row.Italian;
        case L::German: return &row.German;
        case L::French: return &row.French;
        case L::Portuguese: return &row.Portuguese;
        case L::Spanish: return &row.Spanish;
        case L::Arabic: return &row.Arabic;
        case L::Thai: return &row.Thai;
        case L::Malay: return &row.Malay;
        case L::Russian: return &row.Russian;
        case L::Indonesian: return &row.Indonesian;
        default: return nullptr;
    }
}

[[nodiscard]] std::string withLineBreaks(std::string text) {
    // The table holds a backslash and an n as two characters. In a four-character A, backslash, n,
    // B the pair is found at 1, one line break replaces it, and the search goes on at 2, where B
    // now stands.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

}  // namespace

std::string LocalizationInfoManager::getString(const std::string& key) {
    const CustomSystemLanguage language = current();
    Row row;
    // A key can be found and still have no row, so both are checked before the row is read.
    if (!instance()->tryGetValue(key, row) || !row) {
        Platform::Debug::logError("Localization Key not found: " + key + " in " + LumEngine::enumName(language));
        return "ERROR: " + key;
    }
    const std::string* text = column(*row, language);
    // `current` only ever takes supported languages, so this is reached only when the list and the
    // switch in `column` disagree.
    if (!text) {
        Platform::Debug::logError("Localization Language not supported: " + LumEngine::enumName(language));
        return "ERROR: " + key;
    }
    // Line breaks are made before shaping, because visual reordering can put the n ahead of its
    // backslash and the pair would no longer be found.
    std::string shown = withLineBreaks(*text);
    return language == CustomSystemLanguage::Arabic ? shapeArabic(shown) : shown;
}

CustomSystemLanguage LocalizationInfoManager::systemLanguage() noexcept { return current(); }

bool LocalizationInfoManager::IsSupported(CustomSystemLanguage language) noexcept {
    return std::ranges::find(supportedLanguage, language) != supportedLanguage.end();
}

void LocalizationInfoManager::setLanguage(CustomSystemLanguage language, bool savePref) {
    Platform::Debug::log("setLanguage: " + LumEngine::enumName(language));
    // Set before the fonts and triggers are told, since the triggers read their texts through it.
    // Chinese, for instance, is not in the list and becomes English.
    current() = IsSupported(language) ? language : DEFAULT_LANGUAGE;
    if (savePref) {
        // Without an engine there are no preferences to write to, but the switch itself still
        // takes place.
        if (Platform::Engine* engine = Platform::Engine::tryCurrent()) {
            auto& preferences = engine->device().preferences();
            preferences.setInt(PlayerPreferences::OPTION_LANGUAGE, static_cast<std::int32_t>(language));
            preferences.save();
        }
    }
    Platform::Debug::log("Localization Change Language: " + LumEngine::enumName(language));
    // The font switch gets the language in effect, not the one asked for, so fonts and texts
    // agree.
    LumHost::UI::LocalizationFontChanger::instance().setLanguage(current());
    LocalizationController::instance().LocalizeText();
}

CustomSystemLanguage LocalizationInfoManager::preferredLanguage() {
    Platform::Engine* engine = Platform::Engine::tryCurrent();
    if (!engine) return DEFAULT_LANGUAGE;
    // The device's language is only the default for a missing preference.
    const auto stored = static_cast<CustomSystemLanguage>(engine->device().preferences().getInt(
        PlayerPreferences::OPTION_LANGUAGE, static_cast<std::int32_t>(engine->device().systemLanguage())));
    // Covers both sources: a stored number outside the list and an unsupported device language
    // each give English.
    return IsSupported(stored) ? stored : DEFAULT_LANGUAGE;
}

void LocalizationInfoManager::onLoadComplete() {
    // From here on keys resolve through the table. Only the current language is set below; fonts
    // and registered texts are left to `setLanguage`.
    LumEngine::datastructure::LocalizationKey::setGetFunction([](std::string key) { return getString(key); });
    current() = preferredLanguage();
}

void LocalizationInfoManager::resetLanguageForTests() {
    current() = DEFAULT_LANGUAGE;
    LumEngine::datastructure::LocalizationKey::setGetFunction({});
}

}  // namespace Brask::Quarvel
