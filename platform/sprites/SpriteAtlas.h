#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Asset.h"
#include "platform/Sprite.h"

namespace Platform {

// A sprite atlas: a named set of sprites looked up by name. Found among the
// built-in resources (added by code) or in asset bundles, as entries of the
// type "SpriteAtlas": a JSON object {"sprites": [{"name": "coin",
// "rect": [x, y, width, height]}, ...]} (sprites without a texture).
class SpriteAtlas final : public Asset {
    struct Key {
        explicit Key() = default;
    };

public:
    static constexpr std::string_view kBundleType = "SpriteAtlas";

    SpriteAtlas(Key, std::string name, std::vector<std::shared_ptr<Sprite>> sprites)
        : Asset(std::move(name)), sprites_(std::move(sprites)) {}

    [[nodiscard]] static std::shared_ptr<SpriteAtlas> create(std::string name,
                                                             std::vector<std::shared_ptr<Sprite>> sprites) {
        return std::make_shared<SpriteAtlas>(Key{}, std::move(name), std::move(sprites));
    }
    // The atlas of a bundle entry. Throws EngineException for bytes that are
    // not such an object.
    [[nodiscard]] static std::shared_ptr<SpriteAtlas> decode(std::string name, std::span<const std::uint8_t> bytes);
    // Teaches bundles the entry type kBundleType; calling again changes nothing.
    static void registerBundleType();

    [[nodiscard]] std::int32_t spriteCount() const noexcept { return static_cast<std::int32_t>(sprites_.size()); }
    // The first sprite of that name, or none.
    [[nodiscard]] std::shared_ptr<Sprite> getSprite(std::string_view spriteName) const;
    [[nodiscard]] const std::vector<std::shared_ptr<Sprite>>& sprites() const noexcept { return sprites_; }

private:
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace Platform
