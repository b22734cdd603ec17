#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/Object.h"

namespace Platform {

// How a bundle entry's type tag turns its bytes into an asset named name
// (the entry's file name without extension). Known from the start:
//   "TextAsset"            TextAsset of the bytes
//   "Template"             scene-object template (docs/templates.md)
//   "Texture2D"            PNG or JPEG image
//   "Font"                 font file
//   "AssetBundleManifest"  the main bundle's bundle list
// "Scene" entries name scenes and are no assets. Other kinds may add their
// decoder at start-up, before bundles load. Main thread only.
class AssetTypes {
public:
    using Decoder = std::function<std::shared_ptr<Object>(const std::string& name, std::span<const std::uint8_t>)>;

    static constexpr std::string_view kText = "TextAsset";
    static constexpr std::string_view kTemplate = "Template";
    static constexpr std::string_view kTexture = "Texture2D";
    static constexpr std::string_view kFont = "Font";
    static constexpr std::string_view kScene = "Scene";

    AssetTypes() = delete;

    // Adds or replaces the decoder of a type tag.
    static void registerType(std::string type, Decoder decoder);
    [[nodiscard]] static bool isKnown(std::string_view type);
    // The asset the entry decodes to; null for an unknown tag. What a decoder
    // throws for bytes its kind cannot read comes out of here.
    [[nodiscard]] static std::shared_ptr<Object> decode(std::string_view type, const std::string& name,
                                                        std::span<const std::uint8_t> bytes);
};

}  // namespace Platform
