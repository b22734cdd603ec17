/*
 * Builds an atlas from a bundle entry's JSON and finds sprites in it by name. decode() checks the
 * whole list while building the sprites and hands them to create(); registerBundleType() makes
 * AssetTypes call decode() for such entries.
 */
#include "platform/sprites/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "platform/EngineException.h"
#include "platform/bundles/AssetTypes.h"

namespace Platform {

namespace {

// Reads one number of a rectangle whose four elements decode() has already counted; an element of
// another type throws.
float coordinate(const nlohmann::json& rect, std::size_t index) {
    const auto& value = rect.at(index);
    if (!value.is_number()) throw EngineException("A sprite rectangle holds numbers");
    return value.get<float>();
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::decode(std::string name, std::span<const std::uint8_t> bytes) {
    // Parsing does not throw here: bad text comes back as a discarded value and is refused by the
    // next check.
    const auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw EngineException("Sprite atlas " + name + " is not a JSON object");
    const auto list = json.find("sprites");
    if (list == json.end() || !list->is_array()) throw EngineException("Sprite atlas " + name + " has no sprite list");
    std::vector<std::shared_ptr<Sprite>> sprites;
    // One bad entry fails the whole atlas, while an empty list gives an atlas without sprites.
    for (const auto& entry : *list) {
        // find() returns end() on a value that is not an object, so both lookups may come before
        // the check of entry.
        const auto spriteName = entry.find("name");
        const auto rect = entry.find("rect");
        if (!entry.is_object() || spriteName == entry.end() || !spriteName->is_string() || rect == entry.end() ||
            !rect->is_array() || rect->size() != 4)
            throw EngineException("Sprite atlas " + name + " has a sprite without name or rectangle");
        sprites.push_back(Sprite::create(spriteName->get<std::string>(), nullptr,
                                         Rect{coordinate(*rect, 0), coordinate(*rect, 1), coordinate(*rect, 2),
                                              coordinate(*rect, 3)}));
    }
    return create(std::move(name), std::move(sprites));
}

void SpriteAtlas::registerBundleType() {
    if (AssetTypes::isKnown(kBundleType)) return;
    AssetTypes::registerType(std::string(kBundleType),
                             [](const std::string& name, std::span<const std::uint8_t> bytes) {
                                 return std::static_pointer_cast<Object>(decode(name, bytes));
                             });
}

std::shared_ptr<Sprite> SpriteAtlas::getSprite(std::string_view spriteName) const {
    // A linear search in list order, so of two sprites with the same name the earlier one wins.
    // Null sprites, which create() accepts, are skipped.
    for (const auto& sprite : sprites_)
        if (sprite && sprite->name() == spriteName) return sprite;
    return nullptr;
}

}  // namespace Platform
