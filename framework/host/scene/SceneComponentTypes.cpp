/*
 * Registers SpriteAtlasHolder with the one shared component factory each time it is called.
 */
#include "framework/host/scene/SceneComponentTypes.h"

#include "framework/host/scene/SpriteAtlasHolder.h"
#include "platform/ComponentFactory.h"

namespace LumHost {

void addSceneComponentTypes() { Platform::ComponentFactory::instance().add<SpriteAtlasHolder>(); }

}  // namespace LumHost
