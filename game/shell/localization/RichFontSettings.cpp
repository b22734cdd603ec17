/*
 * Fills the shared font and material tables on waking with assets the scene already holds, as
 * finished futures, so that a look-up finds them and starts no load.
 */
#include "game/shell/localization/RichFontSettings.h"

#include "framework/foundation/NoDestructor.h"
#include "framework/foundation/concurrent/Futures.h"

namespace Brask::Quarvel {

std::unordered_map<std::string, RichFontSettings::MaterialFuture>& RichFontSettings::loadedMaterial() {
    static LumEngine::NoDestructor<std::unordered_map<std::string, MaterialFuture>> table;
    return *table;
}

void RichFontSettings::resetForTests() { loadedMaterial().clear(); }

void RichFontSettings::awake() {
    FontChangeSettingsHolder::awake();
    for (const auto& material : preloadMaterials) {
        // Keyed by the asset's name, which must equal the variant name that
        // `RichTextWrapper::setFont` builds.
        if (material) loadedMaterial().insert_or_assign(material->name(), LumEngine::concurrent::Futures::success(material));
    }
    auto& fonts = LumHost::UI::LocalizationFontChanger::instance().loadedFont();
    for (const auto& font : preloadFonts) {
        if (!font) continue;
        // The font is entered under every language of the settings: two fonts and three settings
        // make six entries, replacing any already there.
        for (const auto& setting : settings) {
            fonts.insert_or_assign(
                LumHost::UI::LocalizationFontChanger::FontKey(typeid(Platform::RichText), setting.language, font->name()),
                LumEngine::concurrent::Futures::success(font));
        }
    }
}

}  // namespace Brask::Quarvel
