/*
 * Lets the font switch change a rich-text label's font while keeping its material style. `setText`
 * binds the label and `setFont` does the switch, working out which material variant belongs to the
 * new font. Variants are shared through `RichFontSettings::loadedMaterial`, and one that is still
 * loading is put on the label when it arrives.
 */
#include "game/shell/localization/RichTextWrapper.h"

#include "framework/foundation/LumException.h"
#include "framework/host/assets/AssetManager.h"
#include "game/shell/localization/RichFontSettings.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {
namespace {

// Sets the variant on the label when it arrives, unless the label is gone.
void applyWhenLoaded(const RichFontSettings::MaterialFuture& load, const std::weak_ptr<Platform::RichText>& label) {
    // The weak pointer lets a label go away while its material loads.
    load.onSuccess([label](const std::shared_ptr<Platform::MaterialAsset>& material) {
        const auto shown = label.lock();
        if (shown && material) shown->material = material->material();
    });
}

}  // namespace

std::string RichTextWrapper::fontName() const {
    const auto& font = label().font;
    return font ? font->name() : std::string();
}

void RichTextWrapper::setFont(std::shared_ptr<Platform::Font> font) {
    Platform::RichText& shown = label();
    // Both names are read before the font changes, because the suffix is worked out from the old
    // pair.
    const std::string materialName = shown.material.name();
    const std::string currentFont = fontName();
    const std::string newFont = font ? font->name() : std::string();
    // A default or unnamed material has no style to carry over, so the font alone is enough.
    if (materialName.empty() || materialName.find("_Default") != std::string::npos) {
        shown.setFont(std::move(font));
        return;
    }
    // A variant's name starts with its font's; a name that does not keeps its suffix whole.
    const std::string suffix =
        materialName.starts_with(currentFont) ? materialName.substr(currentFont.size()) : materialName;
    // With font Base, material Base_Outline and new font Thai, the suffix is _Outline and the
    // variant Thai_Outline. A material named Glow would give ThaiGlow.
    const std::string variant = newFont + suffix;
    const Platform::Material previous = shown.material;
    shown.setFont(std::move(font));
    // The old material is put back so the label keeps its style until the variant arrives.
    shown.material = previous;

    auto& loaded = RichFontSettings::loadedMaterial();
    // The entry may still be loading; this label then waits on the same future instead of starting
    // a second load.
    if (const auto found = loaded.find(variant); found != loaded.end()) {
        applyWhenLoaded(found->second, text);
        return;
    }
    Platform::Debug::log("Start Loading Material: " + variant);
    const RichFontSettings::MaterialFuture load =
        LumHost::Assets::AssetManager::instance()
            ->loadAssetAsync<Platform::Object>("Font/" + variant, false, true, true)
            .map([variant](const std::shared_ptr<Platform::Object>& asset) {
                auto material = std::dynamic_pointer_cast<Platform::MaterialAsset>(asset);
                // Thrown inside `map`, this fails the future, so a wrong asset type is logged
                // below like a failed load.
                if (!material) throw LumEngine::InvalidCastException("Font/" + variant + " is no material");
                return material;
            });
    loaded.emplace(variant, load);
    applyWhenLoaded(load, text);
    load.onFailure([](std::exception_ptr error) { Platform::Debug::logException(error); });
}

void RichTextWrapper::setText(std::shared_ptr<Platform::Component> component) {
    auto label = std::dynamic_pointer_cast<Platform::RichText>(component);
    // Thrown before `text` changes, so the earlier label stays bound. A null component is accepted
    // and unbinds it, after which `label` throws.
    if (component && !label) throw LumEngine::InvalidCastException("the component is no rich-text label");
    text = std::move(label);
}

Platform::RichText& RichTextWrapper::label() const {
    if (!text) throw LumEngine::InvalidOperationException("the rich-text wrapper has no label");
    return *text;
}

}  // namespace Brask::Quarvel
