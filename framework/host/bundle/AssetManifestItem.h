#pragma once

#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace LumHost::loader {

// One indexed asset: its full path as the text manifest lists it, its file
// name without extension, and the bundle that holds it.
struct AssetManifestItem {
    std::string assetPath;
    std::string assetName;
    std::string assetBundle;

    [[nodiscard]] std::string toString() const {
        return fmt::format("[AssetManifestItem: assetPath={0}, assetName={1}, assetBundle={2}]", assetPath, assetName,
                           assetBundle);
    }
    friend bool operator==(const AssetManifestItem&, const AssetManifestItem&) = default;
};

// An indexed asset with its bundle's dependencies (none: no list at all).
struct AssetManifestData : AssetManifestItem {
    std::optional<std::vector<std::string>> dependencies;

    [[nodiscard]] std::string toString() const {
        return fmt::format("[AssetManifestData: assetPath={0}, assetName={1}, assetBundle={2}, dependencies={3}]",
                           assetPath, assetName, assetBundle,
                           dependencies ? fmt::format("{}", fmt::join(*dependencies, ", ")) : std::string("NULL"));
    }
};

}  // namespace LumHost::loader
