#pragma once

namespace LumHost {

// Makes the scene components of this folder known to templates by name
// ("SpriteAtlasHolder"). Safe to call more than once.
void addSceneComponentTypes();

}  // namespace LumHost
