#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/AsyncOperation.h"
#include "platform/bundles/Hash128.h"
#include "platform/web/WebRequest.h"

namespace Platform {

class AssetBundle;

// The download of an asset bundle by URL. With a hash it goes through the
// device's versioned bundle cache (BundleCache), under the URL's last path
// element as bundle name: a version already cached is loaded without a
// request; otherwise the answer is checked against crc (when not 0), stored
// under the hash and loaded. It finishes failed for a web error (with the
// web request's flags and text), and as a network error (a data processing
// one) for bytes that miss the CRC, so nothing is stored, or that are no
// bundle. Main thread only.
class AssetBundleWebRequest final : public AsyncOperation {
    struct Token {};

public:
    // A plain download, not cached.
    [[nodiscard]] static std::shared_ptr<AssetBundleWebRequest> get(std::string url);
    // A download through the cache.
    [[nodiscard]] static std::shared_ptr<AssetBundleWebRequest> get(std::string url, Hash128 hash, std::uint32_t crc);

    AssetBundleWebRequest(Token, std::string url, std::optional<Hash128> hash, std::uint32_t crc);

    [[nodiscard]] const std::string& url() const noexcept { return url_; }
    // Starts it. Throws EngineException when sent before, without an
    // engine, or for a cached download whose bundle name the cache refuses.
    void send();
    // Stops a download in flight and lets go of its answer.
    void dispose();

    [[nodiscard]] bool isNetworkError() const noexcept { return networkError_; }
    [[nodiscard]] bool isHttpError() const noexcept { return httpError_; }
    [[nodiscard]] std::uint64_t downloadedBytes() const noexcept;
    // The loaded bundle once done without error.
    [[nodiscard]] const std::shared_ptr<AssetBundle>& assetBundle() const noexcept { return bundle_; }

private:
    void finishWith(std::vector<std::uint8_t> bytes, bool fromCache);
    void failWith(std::string error, bool networkError, bool httpError);

    std::string url_;
    std::optional<Hash128> hash_;
    std::uint32_t crc_;
    std::shared_ptr<WebRequest> request_;
    std::shared_ptr<AssetBundle> bundle_;
    std::uint64_t cachedBytes_ = 0;
    bool sent_ = false;
    bool networkError_ = false;
    bool httpError_ = false;
};

}  // namespace Platform
