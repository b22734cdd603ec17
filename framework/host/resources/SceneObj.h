#pragma once

#include <memory>
#include <string>

#include "platform/bundles/AssetBundle.h"

namespace LumHost::loader {

// A scene whose bundle was loaded, not yet the scene itself.
class SceneObj {
public:
    SceneObj(std::string sceneName, std::shared_ptr<Platform::AssetBundle> bundle);

    // Begins loading the scene in single mode (replacing the open scenes);
    // neither waits for it nor reports its end.
    void start() const;
    // Unloads the bundle, keeping every object already loaded from it.
    void unload() const;

    std::string sceneName;
    std::shared_ptr<Platform::AssetBundle> bundle;
};

}  // namespace LumHost::loader
