#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/foundation/concurrent/Future.h"
#include "framework/ui/font/FontChangeSettingsHolder.h"
#include "platform/Font.h"
#include "platform/ui/RichText.h"

namespace Brask::Quarvel {

// The rich-text labels' replacement fonts, with fonts and material variants
// that ship in the scene: a preloaded font stays as it is for every language
// of the settings, and a preloaded material is never loaded.
class RichFontSettings : public LumHost::UI::FontChangeSettingsHolder<Platform::RichText> {
public:
    using MaterialFuture = LumEngine::concurrent::Future<std::shared_ptr<Platform::MaterialAsset>>;

    std::vector<std::shared_ptr<Platform::MaterialAsset>> preloadMaterials;
    std::vector<std::shared_ptr<Platform::Font>> preloadFonts;

    // Material variants by name, loaded or loading; shared by every label.
    [[nodiscard]] static std::unordered_map<std::string, MaterialFuture>& loadedMaterial();
    // Test only: forgets every variant.
    static void resetForTests();

protected:
    void awake() override;
};

}  // namespace Brask::Quarvel
