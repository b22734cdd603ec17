/*
 * Fills StartupSteps with closures that do the real loading, and provides the local UI load that
 * runs before any bundle is open. install only registers types and the scene and stores the
 * closures; the loading begins when a start-up state calls a step. What a retry must know, such as
 * the panels already loaded or an earlier atlas failure, lives in shared pointers captured by the
 * closures, so it lasts from one call to the next. Most steps run inside exceptionToFailure, which
 * turns a throw into a failed future that the state can answer with a retry.
 */
#include "game/shell/startup/StartupLoaders.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/FuturesWithProgress.h"
#include "framework/host/bundle/AssetBundleLoader.h"
#include "framework/host/bundle/AssetManifestLoader.h"
#include "framework/host/cache/LocalWebPersistentCacheStorage.h"
#include "framework/host/resources/LocalResourceLoader.h"
#include "framework/host/storage/WebStorage.h"
#include "framework/ui/UIComponentTypes.h"
#include "framework/ui/display/GuiImageBinder.h"
#include "framework/ui/panel/UIController.h"
#include "game/shell/ShellComponentTypes.h"
#include "game/shell/atlas/SpriteAtlasManager.h"
#include "game/shell/binders/SpriteBinders.h"
#include "game/shell/data/ConfigDataLoader.h"
#include "game/shell/startup/LoadErrorPopupUIPanel.h"
#include "game/shell/startup/LoadingUIPanel.h"
#include "game/shell/startup/PanelModels.h"
#include "game/shell/startup/StartupContent.h"
#include "game/shell/startup/StartupSteps.h"
#include "platform/Engine.h"
#include "platform/WorldComponentTypes.h"

namespace Brask::Quarvel {

namespace {

using LumEngine::concurrent::FutureWithProgress;
using LumEngine::concurrent::FuturesWithProgress;
using LumHost::UI::UIController;

// Used both to register the scene and to load it, so the two cannot drift apart.
constexpr const char* kBattleScene = "lim_battle";
constexpr const char* kMainManifest = "Android";

// Folds many loads into one. The single results are dropped, which loses nothing here: the loads
// passed in give true whenever they succeed, and a failure travels through the future itself.
FutureWithProgress<bool> allDone(const std::vector<FutureWithProgress<bool>>& loads) {
    return FuturesWithProgress::sequence(loads).map([](const std::vector<bool>&) { return true; });
}

// A panel load that records its name once the panel is under the root.
FutureWithProgress<bool> loadPanel(const std::string& name, const std::string& path,
                                   const std::shared_ptr<std::set<std::string>>& loaded) {
    UIController::instance().attachUI(name, PanelModels::instance().modelFor(name));
    // The name is recorded only on success, so a failed panel is tried again by the next call. The
    // callback shares ownership of the set, as it may run long after this function has returned.
    return UIController::instance().loadPanel(path).map([name, loaded](const UIController::SceneObjectPtr&) {
        loaded->insert(name);
        return true;
    });
}

FutureWithProgress<bool> loadTables(const std::shared_ptr<LumEngine::IO::IAssetStorage>& storage) {
    ConfigDataLoader* loader = &ConfigDataLoader::instance();
    // A failed load stays failed: a retry starts with fresh tables.
    if (loader->loaded() && loader->load(*storage, false).isFailure()) {
        ConfigDataLoader::resetForTests();
        // The reset discards the old singleton, so the pointer has to be fetched again.
        loader = &ConfigDataLoader::instance();
    }
    return loader->load(*storage, false);
}

FutureWithProgress<bool> initManifest(const std::string& bundleRoot) {
    const auto manifest = LumHost::loader::AssetManifestLoader::create();
    // The callback captures the manifest loader because it is still needed after this function has
    // returned.
    return manifest->initialize(LumEngine::IO::WebStorage::create(bundleRoot), kMainManifest)
        .map([manifest](const bool& ok) {
            // A false result leaves the bundle loader untouched and is passed on, and runLoad
            // treats it like a failure.
            if (ok) LumHost::loader::AssetBundleLoader::instance()->initAssetManifest(*manifest);
            return ok;
        });
}

FutureWithProgress<bool> loadAtlases(const std::shared_ptr<bool>& failedBefore) {
    // A failed atlas load stays failed in the manager: a retry starts with a fresh one.
    if (*failedBefore) {
        // The new manager must be initialised here before it is asked to load.
        SpriteAtlasManager::resetForTests();
        SpriteAtlasManager::instance().initialize();
    }
    std::vector<std::string> paths(StartupContent::atlases.begin(), StartupContent::atlases.end());
    const auto loaded = SpriteAtlasManager::instance().loadAtlas(paths);
    loaded.onFailure([failedBefore](const std::exception_ptr&) { *failedBefore = true; });
    return loaded.map([](const bool& ok) {
        // Looks the manager up on each call instead of keeping a reference, so the function stays
        // valid after a retry has replaced the manager.
        const auto fromAtlases = [](const std::string& name) { return SpriteAtlasManager::instance().getSprite(name); };
        // Both sprite loaders are set before the returned future completes, and so before the
        // bundled panels, whose load starts on that completion.
        LumHost::UI::GuiImageBinder::setSpriteLoader(fromAtlases);
        // The mine's world-space sprites (boost icons) come from the same atlases.
        SpriteBinder::setSpriteLoader(fromAtlases);
        return ok;
    });
}

}  // namespace

FutureWithProgress<bool> UILoader::loadLocalUIs() {
    return FuturesWithProgress::exceptionToFailure([] {
        UIController& ui = UIController::instance();
        // A retry finds the root from the first attempt and does not load a second one.
        if (!Platform::exists(ui.uiRoot())) ui.loadRoot("LocalUI/UIRoot");
        ui.attachUI("LoadingUI", LoadingUIPanel::instance());
        ui.attachUI("load_error_popup_panel", LoadErrorPopupUIPanel::instance());
        const auto ready = [](const UIController::SceneObjectPtr&) { return true; };
        return allDone({ui.loadLocalPanel("LocalUI/LoadingUI").map(ready),
                        ui.loadLocalPanel("LocalUI/LoadErrorPopup").map(ready)});
    });
}

// Call it before the first start-up state is entered. The closures copy what they need from
// assetsPath, since they outlive the argument.
void StartupLoaders::install(const std::filesystem::path& assetsPath) {
    LumHost::UI::addUIComponentTypes();
    Platform::addWorldComponentTypes();
    addShellComponentTypes();
    Platform::Engine::current().scenes().registerScene(kBattleScene, [] {});

    StartupSteps& steps = StartupSteps::instance();
    const std::string bundleRoot = (assetsPath / "AssetBundles").string();
    steps.loadLocalUIs = [] { return UILoader::loadLocalUIs(); };
    // The storage is created once, during install, and each retry reads through the same one.
    steps.loadTables = [storage = std::shared_ptr<LumEngine::IO::IAssetStorage>(
                            LumEngine::IO::WebStorage::create((assetsPath / "ConfigData").string()))] {
        return loadTables(storage);
    };
    steps.initManifest = [bundleRoot] {
        return FuturesWithProgress::exceptionToFailure([&] { return initManifest(bundleRoot); });
    };
    steps.initBundles = [bundleRoot] {
        return FuturesWithProgress::exceptionToFailure([&] {
            return LumHost::loader::AssetBundleLoader::instance()->initialize(
                LumHost::IO::LocalWebPersistentCacheStorage::create(bundleRoot), bundleRoot,
                std::vector<std::string>{"main"});
        });
    };
    // The flag is made once per install and shared by all calls of this step, which is how a retry
    // learns of the earlier failure.
    steps.loadAtlases = [failed = std::make_shared<bool>(false)] {
        return FuturesWithProgress::exceptionToFailure([&] { return loadAtlases(failed); });
    };
    steps.loadPanels = [loaded = std::make_shared<std::set<std::string>>()] {
        return FuturesWithProgress::exceptionToFailure([&] {
            std::vector<FutureWithProgress<bool>> loads;
            for (const StartupContent::Panel& panel : StartupContent::panels) {
                // If 50 of the 52 names are recorded, a retry starts just the 2 missing loads.
                if (!loaded->contains(std::string(panel.name))) loads.push_back(loadPanel(std::string(panel.name), panel.path(), loaded));
            }
            return allDone(loads);
        });
    };
    steps.loadBattleScene = [] {
        return LumHost::loader::LocalResourceLoader::instance().loadSceneAsync(kBattleScene,
                                                                                Platform::LoadSceneMode::Additive);
    };
    steps.loadTutorialPanel = [loaded = std::make_shared<std::set<std::string>>()] {
        return FuturesWithProgress::exceptionToFailure([&] {
            const std::string name(StartupContent::tutorialPanelName);
            // Nothing is left to load, so the step succeeds at once and the state can move on.
            if (loaded->contains(name)) return FuturesWithProgress::success(true);
            return loadPanel(name, std::string(StartupContent::tutorialPanel), loaded);
        });
    };
}

}  // namespace Brask::Quarvel
