#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/datastructure/Triplet.h"
#include "framework/ui/font/CustomSystemLanguage.h"
#include "framework/ui/font/FontChangeSetting.h"
#include "framework/ui/text/IText.h"
#include "platform/Component.h"
#include "platform/Font.h"
#include "platform/SceneObject.h"

namespace LumHost::UI {

// Gives every registered text widget the replacement of its default font for
// the current language: replacements are filed by (kind of widget, language,
// default font name), each replacement font is loaded once through the asset
// manager at "Font/" + its name, and every text of that key waits on the one
// load. Texts whose widgets are gone (destroyed, or no longer on an object)
// are dropped instead of being visited again. Main thread only.
class LocalizationFontChanger {
    struct Token {
        explicit Token() = default;
    };

public:
    using CustomSystemLanguage = Brask::Quarvel::CustomSystemLanguage;
    using FontPtr = std::shared_ptr<Platform::Font>;
    using FontKey = LumEngine::datastructure::Triplet<std::type_index, CustomSystemLanguage, std::string>;

    // One registered text and the font it had when registered.
    struct TextHolder {
        std::string defaultFontName;
        std::shared_ptr<IText> textWrapper;
    };

    explicit LocalizationFontChanger(Token) {}
    LocalizationFontChanger(const LocalizationFontChanger&) = delete;
    LocalizationFontChanger& operator=(const LocalizationFontChanger&) = delete;

    // The one font switch, made on first use.
    [[nodiscard]] static LocalizationFontChanger& instance();
    // Test only: forgets the instance with all its settings, fonts and texts.
    static void resetForTests();

    // Adds the replacements of one kind of widget, in list order; a key filed
    // already is logged as a duplicate and keeps its first replacement.
    void registerSettings(std::type_index textType, const std::vector<FontChangeSetting>& settings);

    // Registers every Widget under root (root included, inactive ones too),
    // each through a new Wrapper bound with `IText::setText`.
    template <std::derived_from<Platform::Component> Widget, std::derived_from<IText> Wrapper>
        requires std::default_initializable<Wrapper>
    void registerAll(const Platform::SceneObject& root) {
        for (const auto& widget : root.getComponentsInChildren<Widget>(true)) {
            auto wrapper = std::make_shared<Wrapper>();
            wrapper->setText(widget);
            registerText(std::move(wrapper));
        }
    }

    // Registers one text and gives it the current language's font. A widget
    // registered already keeps its first registration; one that is gone
    // already is not registered.
    void registerText(std::shared_ptr<IText> text);

    // Stores the language and switches every registered text to it.
    void setLanguage(CustomSystemLanguage language);

    // The language applied to texts; 0 until one is set. Writing it touches
    // no text.
    [[nodiscard]] CustomSystemLanguage currentLanguage() const noexcept { return currentLanguage_; }
    void setCurrentLanguage(CustomSystemLanguage language) noexcept { currentLanguage_ = language; }

    // Gives one registered text its replacement font for language, always
    // looked up from the font it had when registered; logs an error and
    // leaves the font as it is when there is none.
    void changeFont(const TextHolder& holder, CustomSystemLanguage language);

    // The font loads by key, pending or complete; other code may add complete
    // ones. A failed load stays, so its key is not loaded again.
    [[nodiscard]] std::unordered_map<FontKey, LumEngine::concurrent::Future<FontPtr>>& loadedFont() noexcept {
        return loadedFont_;
    }
    // The replacement font name by key.
    [[nodiscard]] const std::unordered_map<FontKey, std::string>& settingsDic() const noexcept { return settingsDic_; }
    // The registered texts in registration order.
    [[nodiscard]] const std::vector<TextHolder>& textCollection() const noexcept { return textCollection_; }

private:
    // Whether the widget behind text is still in a scene.
    [[nodiscard]] static bool isAlive(const IText& text);
    void dropDeadTexts();

    std::vector<TextHolder> textCollection_;
    std::unordered_set<std::int64_t> textIds_;
    std::unordered_map<FontKey, std::string> settingsDic_;
    std::unordered_map<FontKey, LumEngine::concurrent::Future<FontPtr>> loadedFont_;
    CustomSystemLanguage currentLanguage_{};
};

}  // namespace LumHost::UI
