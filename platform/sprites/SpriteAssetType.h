#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/Sprite.h"

namespace Platform {

// A sprite of its own in an asset bundle (not cut from an atlas): an entry
// of the type "Sprite", a JSON object {"rect": [x, y, width, height]}
// (a sprite without a texture, like an atlas's). Main thread only.
class SpriteAssetType {
public:
    static constexpr std::string_view kBundleType = "Sprite";

    SpriteAssetType() = delete;

    // The sprite of a bundle entry. Throws EngineException for bytes that
    // are not such an object.
    [[nodiscard]] static std::shared_ptr<Sprite> decode(std::string name, std::span<const std::uint8_t> bytes);
    // Teaches bundles the entry type kBundleType; calling again changes nothing.
    static void registerBundleType();
};

}  // namespace Platform
