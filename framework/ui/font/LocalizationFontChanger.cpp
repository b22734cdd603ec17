/*
 * Switches registered texts to the font that a language needs. Settings map a text type, language
 * and original font name to a font asset; a text is looked up by the name it had on registration.
 * Each replacement is loaded once as a future, which later texts with the same key share. Settings
 * must be filed before a text that needs them is registered, or the lookup logs an error and the
 * text keeps its font until a later setLanguage finds one.
 */
#include "framework/ui/font/LocalizationFontChanger.h"

#include <algorithm>
#include <utility>

#include "framework/foundation/NoDestructor.h"
#include "framework/foundation/TypeName.h"
#include "framework/host/assets/AssetManager.h"
#include "platform/Debug.h"
#include "platform/Object.h"

namespace LumHost::UI {

namespace {

// Outlives static destruction: pending font loads may still complete late.
std::unique_ptr<LocalizationFontChanger>& held() {
    static LumEngine::NoDestructor<std::unique_ptr<LocalizationFontChanger>> instance;
    return *instance;
}

// Sets the loaded font on text while its widget is still registered; a load
// of a missing asset resolves with none, which would strip the text of its font.
LumEngine::concurrent::Procedure<const LocalizationFontChanger::FontPtr&> fontSetter(
    const std::shared_ptr<IText>& text) {
    // Held weakly so that a pending load does not keep the text alive.
    const std::weak_ptr<IText> weak = text;
    return [weak](const LocalizationFontChanger::FontPtr& font) {
        const auto alive = weak.lock();
        if (alive && font && Platform::exists(alive->sceneObject())) alive->setFont(font);
    };
}

}  // namespace

LocalizationFontChanger& LocalizationFontChanger::instance() {
    auto& instance = held();
    if (!instance) instance = std::make_unique<LocalizationFontChanger>(Token{});
    return *instance;
}

void LocalizationFontChanger::resetForTests() { held().reset(); }

void LocalizationFontChanger::registerSettings(std::type_index textType, const std::vector<FontChangeSetting>& settings) {
    for (const auto& setting : settings) {
        for (const auto& pair : setting.fontPairs) {
            // The first entry wins: with "A" filed as "B", a later "A" to "C" for the same type
            // and language is logged and dropped.
            const auto [where, added] = settingsDic_.try_emplace(FontKey(textType, setting.language, pair.originalFont),
                                                                 pair.newFont);
            if (!added) {
                Platform::Debug::logError("Duplicate Font Settings detected for Text Component: " +
                                          LumEngine::detail::demangle(textType.name()));
            }
        }
    }
}

void LocalizationFontChanger::registerText(std::shared_ptr<IText> text) {
    if (!text || !isAlive(*text)) return;
    if (!textIds_.insert(text->id()).second) return;
    // Braces evaluate left to right, so fontName is read before text is moved from, and before
    // changeFont can replace the font.
    textCollection_.push_back(TextHolder{text->fontName(), std::move(text)});
    changeFont(textCollection_.back(), currentLanguage_);
}

void LocalizationFontChanger::setLanguage(CustomSystemLanguage language) {
    // Set before the walk, so a text registered during it already gets the new language.
    currentLanguage_ = language;
    dropDeadTexts();
    // Walks a copy: a widget's font setter may register further texts.
    const std::vector<TextHolder> holders = textCollection_;
    for (const auto& holder : holders) changeFont(holder, language);
}

void LocalizationFontChanger::changeFont(const TextHolder& holder, CustomSystemLanguage language) {
    const auto& text = holder.textWrapper;
    // Uses the registered name, not the present one: after "A" became "B", the next language is
    // still looked up under "A".
    FontKey key(text->textType(), language, holder.defaultFontName);
    if (const auto loaded = loadedFont_.find(key); loaded != loadedFont_.end()) {
        // holder may be an entry of textCollection_, which can move if a handler registers a text,
        // so it is not read after this call.
        loaded->second.onSuccess(fontSetter(text));
        return;
    }
    if (const auto setting = settingsDic_.find(key); setting != settingsDic_.end()) {
        const LumEngine::concurrent::Future<FontPtr> load =
            Assets::AssetManager::instance()->loadAssetAsync<Platform::Font>("Font/" + setting->second, false, true, true);
        // Filed before any handler runs, so every later text of the key waits
        // on this load.
        loadedFont_.emplace(std::move(key), load);
        load.onSuccess(fontSetter(text));
        return;
    }
    const auto object = text->sceneObject();
    Platform::Debug::logError("Font Settings not found for: " + (object ? object->name() : std::string()), object.get());
}

bool LocalizationFontChanger::isAlive(const IText& text) { return Platform::exists(text.sceneObject()); }

void LocalizationFontChanger::dropDeadTexts() {
    std::erase_if(textCollection_, [this](const TextHolder& holder) {
        if (isAlive(*holder.textWrapper)) return false;
        // The id goes too, or registerText would refuse a later text with the same id.
        textIds_.erase(holder.textWrapper->id());
        return true;
    });
}

}  // namespace LumHost::UI
