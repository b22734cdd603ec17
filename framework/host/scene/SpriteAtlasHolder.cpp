/*
 * Keeps the sprite registry in function-local statics, so each container is built by the first
 * call that asks for it, and looks sprites up by exact name.
 */
#include "framework/host/scene/SpriteAtlasHolder.h"

#include "framework/foundation/LumException.h"
#include "framework/foundation/NoDestructor.h"

namespace LumHost {

SpriteAtlasHolder::SpriteMap& SpriteAtlasHolder::spriteMap() {
    static LumEngine::NoDestructor<SpriteMap> map;
    return *map;
}

std::vector<std::weak_ptr<SpriteAtlasHolder>>& SpriteAtlasHolder::holders() {
    static LumEngine::NoDestructor<std::vector<std::weak_ptr<SpriteAtlasHolder>>> list;
    return *list;
}

bool SpriteAtlasHolder::tryGetSprite(const std::string& spriteName, std::shared_ptr<Platform::Sprite>& sprite) {
    const auto& map = spriteMap();
    const auto at = map.find(spriteName);
    // A miss clears the caller's pointer. The result tells whether the name has an entry, even one
    // holding a null sprite.
    sprite = at == map.end() ? nullptr : at->second;
    return at != map.end();
}

LumEngine::concurrent::FutureWithProgress<bool> SpriteAtlasHolder::loadAtlasHolder(const std::string& /*name*/) {
    throw LumEngine::NotImplementedException("loadAtlasHolder");
}

}  // namespace LumHost
