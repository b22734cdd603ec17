/*
 * Routes asset and scene loads to the bundle loader or to the engine, and keeps the weak cache and
 * the loading count behind them. A load asks validEntry first; on a miss it starts a new load,
 * whose future store may put under the path. The count and the panel change together in
 * beginLoading and endLoading, which must be called in pairs.
 */
#include "framework/host/assets/AssetManager.h"

#include <utility>

#include "framework/foundation/NoDestructor.h"

namespace LumHost::Assets {

namespace {

std::shared_ptr<AssetManager>& slot() {
    static LumEngine::NoDestructor<std::shared_ptr<AssetManager>> instance;
    return *instance;
}

}  // namespace

std::shared_ptr<AssetManager> AssetManager::instance() {
    auto& current = slot();
    if (!current) current = std::make_shared<AssetManager>(Token{});
    return current;
}

void AssetManager::resetForTests() { slot().reset(); }

void AssetManager::showMinLoadingUI() {
    if (minLoadingUI_) minLoadingUI_->showPanel();
}

void AssetManager::hideMinLoadingUI() {
    if (minLoadingUI_) minLoadingUI_->hidePanel();
}

bool AssetManager::isValid(const CacheEntry& entry) {
    // The order matters: the state is read only from a usable future, and value only from one that
    // is complete and did not fail.
    if (!entry.valid()) return false;
    if (!entry.isCompleted()) return true;
    if (entry.isFailure()) return false;
    return Platform::exists(entry.value().lock());
}

std::optional<AssetManager::CacheEntry> AssetManager::validEntry(const std::string& assetPath) const {
    const auto it = assetCache_.find(assetPath);
    // An entry that is no longer valid counts as a miss but stays in the map until store replaces
    // it or flush removes it.
    if (it == assetCache_.end() || !isValid(it->second)) return std::nullopt;
    return it->second;
}

void AssetManager::store(const std::string& assetPath, CacheEntry entry) {
    // Overwrites on purpose: a plain insert would keep a dead entry and make every later request
    // load again.
    assetCache_.insert_or_assign(assetPath, std::move(entry));
}

void AssetManager::beginLoading(bool showLoading) {
    if (!showLoading) return;
    ++loadingCount_;
    // Called for each counted load, not just the first, so a panel set while loads are running
    // appears with the next one.
    showMinLoadingUI();
}

void AssetManager::endLoading() {
    if (loadingCount_ > 0) --loadingCount_;
    // With two loads running the count is 2; the first end leaves 1 and the panel stays, the
    // second reaches 0 and hides it.
    if (loadingCount_ == 0) hideMinLoadingUI();
}

void AssetManager::flush() { std::erase_if(assetCache_, [](const auto& entry) { return !isValid(entry.second); }); }

void AssetManager::unloadBundle(const std::string& bundleName, bool unloadDependenies) {
    loader::AssetBundleLoader::instance()->unloadBundle(bundleName, unloadDependenies);
}

void AssetManager::flushBundles() {
    const auto bundles = loader::AssetBundleLoader::instance();
    if (bundles->initialized()) bundles->flush();
}

AssetManager::FutureWithProgress<bool> AssetManager::loadSceneAsync(const std::string& scenePath,
                                                                    Platform::LoadSceneMode mode, bool showLoading,
                                                                    bool cacheBundle) {
    if (!showLoading) return _loadSceneAsync(scenePath, mode, cacheBundle);
    // Counts before the load starts; an end arriving first would be swallowed by the floor at 0
    // and leave the count one too high.
    beginLoading(true);
    auto load = _loadSceneAsync(scenePath, mode, cacheBundle);
    endLoadingWhenDone(load);
    return load;
}

AssetManager::FutureWithProgress<bool> AssetManager::_loadSceneAsync(const std::string& scenePath,
                                                                     Platform::LoadSceneMode mode, bool cacheBundle) {
    const auto bundles = loader::AssetBundleLoader::instance();
    if (bundles->initialized()) return bundles->loadSceneAsync(fmt::format("Assets/{0}", scenePath), mode, cacheBundle);
    return loader::loadEngineScene(scenePath, mode);
}

}  // namespace LumHost::Assets
