/*
 * Serves files out of one loaded bundle by turning a file name into an asset name and loading that
 * asset asynchronously. The folder is worked out once, in the constructor, and put before each
 * requested name. Reading is the one operation supported; the other two throw at the call itself.
 */
#include "game/shell/atlas/AssetBundleStorage.h"

#include <algorithm>
#include <cctype>

#include "framework/foundation/LumException.h"
#include "framework/host/bundle/EngineRequest.h"
#include "platform/TextAsset.h"
#include "platform/bundles/AssetBundleRequest.h"

namespace Brask::Quarvel {

namespace {

constexpr const char* kLoadFailure = "Asset load failure!";

// Cuts the first asset name at its last slash: "data/atlas/a.txt" gives "data/atlas". A bundle
// without assets, or a first name without a slash, gives an empty folder.
std::string folderOf(const std::shared_ptr<Platform::AssetBundle>& bundle) {
    const auto names = bundle->getAllAssetNames();
    if (names.empty()) return {};
    const auto slash = names.front().find_last_of('/');
    return slash == std::string::npos ? std::string() : names.front().substr(0, slash);
}

}  // namespace

AssetBundleStorage::AssetBundleStorage(std::shared_ptr<Platform::AssetBundle> bundle) : bundle_(std::move(bundle)) {
    if (!bundle_) throw LumEngine::ArgumentNullException("AssetBundleStorage needs a bundle");
    path_ = folderOf(bundle_);
}

LumEngine::concurrent::FutureWithProgress<LumEngine::IO::Bytes> AssetBundleStorage::getContent(
    const std::string& fileName, const std::string& /*version*/) {
    std::string lower = fileName;
    // Taken as unsigned char because std::tolower is undefined for negative values other than EOF.
    // With the folder "data/atlas", "Hero.TXT" becomes "data/atlas/hero.txt"; the folder keeps the
    // case the bundle gave it.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Bundle entries are named with '/'; a '\' joined name would never match.
    const std::string assetName = path_.empty() ? lower : path_ + "/" + lower;
    const auto bundle = bundle_;
    // The first lambda borrows the locals by reference, so it may run only while this call is
    // still active.
    return LumHost::loader::awaitEngineRequest<LumEngine::IO::Bytes>(
        [&bundle, &assetName] { return bundle->loadAssetAsync(assetName); },
        [](const Platform::AssetBundleRequest& request) {
            // An unfinished request and an asset of another type both end as null, and so share
            // one failure.
            const auto text = request.isDone() ? request.assetAs<Platform::TextAsset>() : nullptr;
            if (!text) throw LumEngine::LumException(kLoadFailure);
            return text->bytes();
        });
}

void AssetBundleStorage::addContent(const std::string& /*path*/, const std::string& /*version*/,
                                    const LumEngine::IO::Bytes& /*bundleBytes*/, std::int32_t /*dataOffset*/,
                                    std::int32_t /*dataLength*/, bool /*overwrite*/) {
    throw LumEngine::NotImplementedException("AssetBundleStorage is read-only");
}

bool AssetBundleStorage::exists(const std::string& /*path*/, const std::string& /*version*/) {
    throw LumEngine::NotImplementedException("AssetBundleStorage cannot tell which files exist");
}

}  // namespace Brask::Quarvel
