#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Asset.h"

namespace Platform {

// The bundle build's list of every bundle and of each bundle's direct
// dependencies, kept as the asset "assetbundlemanifest" of the main bundle
// (a JSON text: {"bundles":[{"name":..., "dependencies":[...]}, ...]}).
// Its name is "AssetBundleManifest".
class AssetBundleManifest final : public Asset {
public:
    static constexpr std::string_view kType = "AssetBundleManifest";
    static constexpr std::string_view kAssetName = "assetbundlemanifest";

    struct Bundle {
        std::string name;
        std::vector<std::string> dependencies;  // direct ones, in build order
    };

    explicit AssetBundleManifest(std::vector<Bundle> bundles);

    // The manifest the text holds. Throws BundleFormatError for text that is
    // no manifest (bad JSON, a missing or repeated name, a dependency that is
    // no listed bundle).
    [[nodiscard]] static std::shared_ptr<AssetBundleManifest> decode(std::span<const std::uint8_t> bytes);
    [[nodiscard]] std::string encode() const;

    // Every bundle's name, in build order.
    [[nodiscard]] std::vector<std::string> getAllAssetBundles() const;
    // The bundle's direct dependencies; empty for an unknown bundle.
    [[nodiscard]] std::vector<std::string> getDirectDependencies(std::string_view bundle) const;
    // Its direct and indirect dependencies, depth first in listed order,
    // each once and never the bundle itself (dependency cycles end there).
    [[nodiscard]] std::vector<std::string> getAllDependencies(std::string_view bundle) const;

    [[nodiscard]] const std::vector<Bundle>& bundles() const noexcept { return bundles_; }

private:
    [[nodiscard]] const Bundle* find(std::string_view bundle) const noexcept;

    std::vector<Bundle> bundles_;
};

}  // namespace Platform
