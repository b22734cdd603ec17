/*
 * Decodes a bundle entry's JSON rectangle into a sprite, and registers that decoder with
 * AssetTypes under the type's name.
 */
#include "platform/sprites/SpriteAssetType.h"

#include <nlohmann/json.hpp>

#include "platform/EngineException.h"
#include "platform/bundles/AssetTypes.h"

namespace Platform {

std::shared_ptr<Sprite> SpriteAssetType::decode(std::string name, std::span<const std::uint8_t> bytes) {
    // With exceptions turned off, bad JSON yields a discarded value, which the check below turns
    // into an EngineException.
    const auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    // A value that is not an object gets end(), so rect is dereferenced only after the earlier
    // conditions have failed.
    const auto rect = json.is_object() ? json.find("rect") : json.end();
    if (json.is_discarded() || !json.is_object() || rect == json.end() || !rect->is_array() || rect->size() != 4)
        throw EngineException("Sprite " + name + " has no rectangle");
    float values[4] = {};
    for (std::size_t i = 0; i < 4; ++i) {
        if (!(*rect)[i].is_number()) throw EngineException("A sprite rectangle holds numbers");
        values[i] = (*rect)[i].get<float>();
    }
    return Sprite::create(std::move(name), nullptr, Rect{values[0], values[1], values[2], values[3]});
}

void SpriteAssetType::registerBundleType() {
    // Keeps a decoder that is already registered under this name.
    if (AssetTypes::isKnown(kBundleType)) return;
    AssetTypes::registerType(std::string(kBundleType), [](const std::string& name, std::span<const std::uint8_t> bytes) {
        return std::static_pointer_cast<Object>(decode(name, bytes));
    });
}

}  // namespace Platform
