#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/Material.h"
#include "platform/reflection/FieldDescriptor.h"
#include "platform/ui/RichText.h"

namespace Brask::Quarvel {

// A rich-text label drawn in the mine scene. Every world-space label draws
// with one shared copy of its source material (made once per source, by
// name) whose depth test is "less or equal", so labels sort with the scene;
// single-pass labels neither cast nor receive shadows.
class WorldSpaceRichText : public Platform::RichText {
public:
    // The copy's depth-test parameter and value.
    static constexpr const char* kDepthTest = "_ZTestMode";
    static constexpr std::int32_t kLessEqual = 4;
    // A material with more passes than one names them here.
    static constexpr const char* kPassCount = "_PassCount";

    bool castShadows = true;
    bool receiveShadows = true;

    // Source material name to its shared copy.
    [[nodiscard]] static std::map<std::string, Platform::Material>& materialDic();
    // Test only: forgets every copy.
    static void resetForTests() { materialDic().clear(); }

    // With a font: the font's own material unless the label's has a main
    // texture, replaced by its shared copy. Without one nothing changes.
    void loadFontAsset();
    // Draws with the shared copy of material.
    void setSharedMaterial(const Platform::Material& material);
    // How often the material was marked changed.
    [[nodiscard]] int materialChanges() const noexcept { return materialChanges_; }

protected:
    void awake() override { loadFontAsset(); }

private:
    [[nodiscard]] static const Platform::Material& sharedCopy(const Platform::Material& source);

    int materialChanges_ = 0;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<WorldSpaceRichText>) {
    using T = WorldSpaceRichText;
    return Platform::makeRecordDescriptor<T>(
        Platform::TypeKind::Reference, "Brask.Quarvel.WorldSpaceRichText", "game_shell",
        Platform::makeField<T, std::string>("text", &T::text), Platform::makeField<T, Platform::Color>("color", &T::color),
        Platform::makeField<T, std::shared_ptr<Platform::Font>>("font", &T::font),
        Platform::makeField<T, Platform::Material>("material", &T::material),
        Platform::makeField<T, bool>("castShadows", &T::castShadows),
        Platform::makeField<T, bool>("receiveShadows", &T::receiveShadows));
}

}  // namespace Brask::Quarvel
