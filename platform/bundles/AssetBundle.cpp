/*
 * Holds a decoded bundle file's entries and turns them into engine objects when they are asked
 * for. Loading by name goes through find, then the cache of loaded assets, and only then the
 * decoder for the entry's type. The asynchronous variants do the same work during the call and
 * merely hand over the result a frame later. Unloading empties the cache and makes later loads
 * throw, but the entry list stays.
 */
#include "platform/bundles/AssetBundle.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/Debug.h"
#include "platform/EngineException.h"
#include "platform/bundles/AssetBundleCreateRequest.h"
#include "platform/bundles/AssetBundleRequest.h"
#include "platform/bundles/AssetTypes.h"

namespace Platform {

namespace {

// "ui/icons/star.png" gives "star", and "a.b.png" gives "a.b", as only the last dot counts. The
// result is a view into the argument and must not outlive it.
[[nodiscard]] std::string_view stemOf(std::string_view path) noexcept {
    const auto slash = path.rfind('/');
    const std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = file.rfind('.');
    return dot == std::string_view::npos ? file : file.substr(0, dot);
}

[[nodiscard]] bool isScene(const BundleEntry& entry) noexcept { return entry.type == AssetTypes::kScene; }

// A request that is given its result and completes in the next frame,
// while it is still wanted.
template <class Request, class Result, class Store>
std::shared_ptr<Request> completingNextFrame(Result result, Store store) {
    // The handler holds the request weakly, so a request its caller has dropped is freed and its
    // result is never stored. The store function comes from AssetBundle's own methods because they
    // are friends of the request types and can set their private fields.
    auto request = std::make_shared<Request>();
    const auto tick = AsyncOperation::completingAfterFrames(1);
    tick->addCompletedHandler([weak = std::weak_ptr<Request>(request), result = std::move(result), store](AsyncOperation&) {
        if (const auto r = weak.lock()) {
            store(*r, result);
            r->complete();
        }
    });
    return request;
}

}  // namespace

AssetBundle::AssetBundle(BundleFile file) : name_(std::move(file.name)), entries_(std::move(file.entries)) {}

// Only a format error becomes null; other exceptions reach the caller.
std::shared_ptr<AssetBundle> AssetBundle::loadFromMemory(std::span<const std::uint8_t> bytes) {
    try {
        return std::make_shared<AssetBundle>(BundleFile::decode(bytes));
    } catch (const BundleFormatError& e) {
        Debug::logError(e.what());
        return nullptr;
    }
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::loadFromMemoryAsync(std::vector<std::uint8_t> bytes) {
    // The bytes are decoded here and now. A failed decode still gives a request that completes,
    // with a null bundle.
    return completingNextFrame<AssetBundleCreateRequest>(
        loadFromMemory(bytes), [](AssetBundleCreateRequest& r, const std::shared_ptr<AssetBundle>& b) { r.bundle_ = b; });
}

bool AssetBundle::contains(std::string_view assetName) const { return find(assetName) != nullptr; }

std::vector<std::string> AssetBundle::getAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& entry : entries_)
        if (!isScene(entry)) names.push_back(entry.name);
    return names;
}

std::vector<std::string> AssetBundle::getAllScenePaths() const {
    std::vector<std::string> names;
    for (const auto& entry : entries_)
        if (isScene(entry)) names.push_back(entry.name);
    return names;
}

bool AssetBundle::isStreamedSceneAssetBundle() const {
    return std::any_of(entries_.begin(), entries_.end(), isScene);
}

std::shared_ptr<Object> AssetBundle::loadAsset(std::string_view assetName) {
    checkLoaded();
    const BundleEntry* entry = find(assetName);
    if (!entry || isScene(*entry)) return nullptr;
    // Cached under the entry's full name, so asking by full name or by stem gives the same object.
    if (const auto it = loaded_.find(entry->name); it != loaded_.end()) return it->second;
    std::shared_ptr<Object> asset;
    try {
        asset = AssetTypes::decode(entry->type, std::string(stemOf(entry->name)), entry->data);
    } catch (const std::exception& e) {
        Debug::logError("Cannot load asset " + entry->name + " of bundle " + name_ + ": " + e.what());
        return nullptr;
    }
    // A null result is not cached, so each later request for that asset tries to decode it again.
    if (asset) loaded_.emplace(entry->name, asset);
    return asset;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::loadAssetAsync(std::string_view assetName) {
    checkLoaded();
    return completingNextFrame<AssetBundleRequest>(
        loadAsset(assetName), [](AssetBundleRequest& r, const std::shared_ptr<Object>& a) { r.asset_ = a; });
}

void AssetBundle::unload(bool unloadAllLoadedObjects) {
    unloaded_ = true;
    // The cache is emptied before anything is destroyed. After unload(false) it no longer knows
    // the assets it gave out, so a later unload(true) destroys none of them.
    const auto loaded = std::exchange(loaded_, {});
    if (!unloadAllLoadedObjects) return;
    for (const auto& [name, asset] : loaded) destroyImmediate(asset);
}

// Two passes, so an exact name wins over an earlier entry with a matching stem: with
// "a/hero.prefab" before "hero", asking for "hero" finds the second. Scenes are matched too, which
// is why loadAsset checks for them. The pointer refers into the entry list.
const BundleEntry* AssetBundle::find(std::string_view assetName) const noexcept {
    const auto exact =
        std::find_if(entries_.begin(), entries_.end(), [assetName](const BundleEntry& e) { return e.name == assetName; });
    if (exact != entries_.end()) return &*exact;
    const auto byStem = std::find_if(entries_.begin(), entries_.end(),
                                     [assetName](const BundleEntry& e) { return stemOf(e.name) == assetName; });
    return byStem == entries_.end() ? nullptr : &*byStem;
}

void AssetBundle::checkLoaded() const {
    if (unloaded_) throw EngineException("The asset bundle " + name_ + " is no longer loaded");
}

}  // namespace Platform
