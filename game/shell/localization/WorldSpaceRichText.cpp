/*
 * Swaps a label's material for a copy held in one static map. Both the font load and
 * setSharedMaterial go through sharedCopy, so the first source seen under a name decides the copy
 * for that name.
 */
#include "game/shell/localization/WorldSpaceRichText.h"

#include "framework/foundation/NoDestructor.h"

namespace Brask::Quarvel {

std::map<std::string, Platform::Material>& WorldSpaceRichText::materialDic() {
    static LumEngine::NoDestructor<std::map<std::string, Platform::Material>> copies;
    return *copies;
}

const Platform::Material& WorldSpaceRichText::sharedCopy(const Platform::Material& source) {
    auto& copies = materialDic();
    const auto found = copies.find(source.name());
    if (found != copies.end()) return found->second;
    Platform::Material copy = source;
    copy.setInt(kDepthTest, kLessEqual);
    // Map entries do not move when others are added, so this reference holds until the map is
    // cleared.
    return copies.emplace(source.name(), std::move(copy)).first->second;
}

void WorldSpaceRichText::loadFontAsset() {
    if (!font) return;
    const auto mainTexture = material.getTextureProperty(Platform::Material::kMainTexture);
    // This must precede sharedCopy, which looks up by name: font "Noto SDF" gives "Noto
    // SDF_Default".
    if (material.name().empty() || !mainTexture || !mainTexture->texture) material = Platform::Material(font->name() + "_Default");
    material = sharedCopy(material);
    // A material that names no pass count is taken as single-pass.
    if (material.getInt(kPassCount).value_or(1) <= 1) {
        castShadows = false;
        receiveShadows = false;
    }
}

void WorldSpaceRichText::setSharedMaterial(const Platform::Material& source) {
    material = sharedCopy(source);
    ++materialChanges_;
}

}  // namespace Brask::Quarvel
