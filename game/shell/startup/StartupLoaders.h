#pragma once

#include <filesystem>

#include "framework/foundation/concurrent/FutureWithProgress.h"

namespace Brask::Quarvel {

// The loaders of the local UI: the UI root, the loading panel and the load
// error message from the built-in resources.
struct UILoader {
    // True once both panels are loaded; fails when a template is missing.
    [[nodiscard]] static LumEngine::concurrent::FutureWithProgress<bool> loadLocalUIs();
};

// The start-up's real loads in StartupSteps, over the read-only assets
// folder: "ConfigData" for the tables, "AssetBundles" for the manifest, the
// bundles, the atlases and the panels; the battle scene "lim_battle"
// registered with the scene manager. Every load may run again after a
// failure: a retry loads only what is still missing. Main thread only.
struct StartupLoaders {
    static void install(const std::filesystem::path& assetsPath);
};

}  // namespace Brask::Quarvel
