#pragma once

#include <memory>
#include <string>
#include <tsl/ordered_map.h>
#include <vector>

#include "framework/foundation/concurrent/FutureWithProgress.h"
#include "platform/Behaviour.h"
#include "platform/Sprite.h"
#include "platform/reflection/FieldDescriptor.h"

namespace LumHost {

// A scene component listing the sprites of one atlas, both set in its
// template's data ("SpriteAtlasHolder" in templates). The shared registry
// (sprite by name, holders) starts empty and nothing fills it: no holder
// registers itself.
class SpriteAtlasHolder : public Platform::Behaviour {
public:
    using SpriteMap = tsl::ordered_map<std::string, std::shared_ptr<Platform::Sprite>>;

    std::string atlasName;
    std::vector<std::shared_ptr<Platform::Sprite>> sprites;

    // The shared registry, made empty on first use. Main thread only.
    [[nodiscard]] static SpriteMap& spriteMap();
    [[nodiscard]] static std::vector<std::weak_ptr<SpriteAtlasHolder>>& holders();

    // Stores the sprite of that name in spriteMap (none when absent) and tells whether there was one.
    static bool tryGetSprite(const std::string& spriteName, std::shared_ptr<Platform::Sprite>& sprite);
    // Declared, never built: throws NotImplementedException.
    [[nodiscard]] static LumEngine::concurrent::FutureWithProgress<bool> loadAtlasHolder(const std::string& name);
};
LUM_RECORD(SpriteAtlasHolder, "SpriteAtlasHolder", "", atlasName, sprites)

}  // namespace LumHost
