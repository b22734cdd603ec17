/*
 * Brings an asset bundle from a URL to a loaded object, by way of the device's bundle cache when a
 * hash is given. send() either finds the bytes in the cache or starts a web request, and both
 * paths meet in finishWith(), which checks, loads and, for downloads, stores them. A finished load
 * ends in complete() or, through failWith(), in fail(), so results and error flags are set before
 * those calls. The callbacks hold weak references, so a pending load does not keep its owner
 * alive.
 */
#include "platform/bundles/AssetBundleWebRequest.h"

#include <exception>
#include <utility>

#include "platform/Debug.h"
#include "platform/Engine.h"
#include "platform/EngineException.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/BundleCache.h"
#include "platform/bundles/Crc32.h"

namespace Platform {

namespace {

// Cuts the query and fragment first, since a '/' inside them would otherwise be taken for a path
// separator: assets/ui/menu?from=a/b gives menu. A URL ending in '/' gives an empty name, which
// send() refuses for a cached download.
[[nodiscard]] std::string lastPathElement(const std::string& url) {
    std::string path = url.substr(0, url.find_first_of("?#"));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::shared_ptr<AssetBundleWebRequest> AssetBundleWebRequest::get(std::string url) {
    return std::make_shared<AssetBundleWebRequest>(Token{}, std::move(url), std::nullopt, 0);
}

std::shared_ptr<AssetBundleWebRequest> AssetBundleWebRequest::get(std::string url, Hash128 hash, std::uint32_t crc) {
    return std::make_shared<AssetBundleWebRequest>(Token{}, std::move(url), hash, crc);
}

AssetBundleWebRequest::AssetBundleWebRequest(Token, std::string url, std::optional<Hash128> hash, std::uint32_t crc)
    : url_(std::move(url)), hash_(hash), crc_(crc) {}

std::uint64_t AssetBundleWebRequest::downloadedBytes() const noexcept {
    return request_ ? request_->downloadedBytes() : cachedBytes_;
}

void AssetBundleWebRequest::send() {
    if (sent_) throw EngineException("The bundle request was sent before");
    sent_ = true;
    if (hash_) {
        const std::string name = lastPathElement(url_);
        if (!BundleCache::isValidBundleName(name))
            throw EngineException("Not a bundle name the cache accepts: \"" + name + "\"");
        std::optional<std::vector<std::uint8_t>> cached;
        // A cache that cannot be read costs a warning and a download, not the whole request.
        try {
            cached = BundleCache::of(Engine::current().device()).load(name, *hash_);
        } catch (const EngineException& e) {
            Debug::logWarning(std::string("Cannot read the cached bundle, downloading it: ") + e.what());
        }
        if (cached) {
            cachedBytes_ = cached->size();
            // Delivers the hit through a separate operation, so the caller can still add its
            // handlers after send() returns.
            const auto tick = AsyncOperation::completingAfterFrames(1);
            tick->addCompletedHandler([weak = weak_from_this(), bytes = std::move(*cached)](AsyncOperation&) mutable {
                if (const auto self = std::static_pointer_cast<AssetBundleWebRequest>(weak.lock()))
                    self->finishWith(std::move(bytes), true);
            });
            return;
        }
    }
    request_ = WebRequest::get(url_);
    request_->addCompletedHandler([weak = weak_from_this()](AsyncOperation& done) {
        const auto self = std::static_pointer_cast<AssetBundleWebRequest>(weak.lock());
        if (!self) return;
        auto& request = static_cast<WebRequest&>(done);
        if (request.failed()) {
            self->failWith(request.error(), request.isNetworkError(), request.isHttpError());
        } else {
            self->finishWith(request.takeData(), false);
        }
    });
    request_->send();
}

void AssetBundleWebRequest::dispose() {
    if (request_) request_->dispose();
}

void AssetBundleWebRequest::finishWith(std::vector<std::uint8_t> bytes, bool fromCache) {
    cachedBytes_ = bytes.size();
    // Cached bytes skip this check. It comes before load and store, so mismatching bytes reach
    // neither.
    if (!fromCache && crc_ != 0) {
        if (const std::uint32_t crc = crc32Of(bytes); crc != crc_)
            return failWith("CRC Mismatch. Provided " + std::to_string(crc_) + ", calculated " + std::to_string(crc) +
                                " from data. Will not load AssetBundle '" + lastPathElement(url_) + "'",
                            true, false);
    }
    auto bundle = AssetBundle::loadFromMemory(bytes);
    if (!bundle) return failWith("The data at " + url_ + " is no asset bundle", true, false);
    // Stored after the load has succeeded, so bytes that are no bundle do not enter the cache; a
    // failed store still leaves the request successful.
    if (!fromCache && hash_) {
        try {
            BundleCache::of(Engine::current().device()).store(lastPathElement(url_), *hash_, bytes);
        } catch (const EngineException& e) {
            Debug::logWarning(std::string("Cannot cache the bundle: ") + e.what());
        }
    }
    // Set before complete(), whose handlers may read assetBundle().
    bundle_ = std::move(bundle);
    complete();
}

void AssetBundleWebRequest::failWith(std::string error, bool networkError, bool httpError) {
    networkError_ = networkError;
    httpError_ = httpError;
    fail(std::move(error));
}

}  // namespace Platform
