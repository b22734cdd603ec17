// Fuzz target for the bundle list of the main bundle (JSON): any bytes
// either decode or are refused with BundleFormatError; a decoded list
// encodes and decodes to the same bundles, and following dependencies ends
// (also around cycles) with each bundle once and never the one asked about.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/bundles/AssetBundleManifest.h"
#include "platform/bundles/BundleFile.h"

namespace {

using Platform::AssetBundleManifest;

bool sameBundles(const AssetBundleManifest& a, const AssetBundleManifest& b) {
    return std::equal(a.bundles().begin(), a.bundles().end(), b.bundles().begin(), b.bundles().end(),
                      [](const AssetBundleManifest::Bundle& x, const AssetBundleManifest::Bundle& y) {
                          return x.name == y.name && x.dependencies == y.dependencies;
                      });
}

void checkDependencies(const AssetBundleManifest& manifest, const std::string& bundle) {
    const std::vector<std::string> all = manifest.getAllDependencies(bundle);
    std::unordered_set<std::string> seen;
    for (const auto& name : all) {
        if (name == bundle || !seen.insert(name).second) std::abort();
    }
    for (const auto& direct : manifest.getDirectDependencies(bundle)) {
        if (direct != bundle && !seen.contains(direct)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<AssetBundleManifest> manifest;
    try {
        manifest = AssetBundleManifest::decode(std::span<const std::uint8_t>(data, size));
    } catch (const Platform::BundleFormatError&) {
        return 0;
    }
    try {
        const std::string text = manifest->encode();
        const auto again = AssetBundleManifest::decode(
            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        if (!sameBundles(*manifest, *again)) std::abort();
    } catch (const Platform::BundleFormatError&) {
        std::abort();  // what was read must write and read back
    }
    // The walk is quadratic in the bundles; a few of them show its faults.
    const std::vector<std::string> names = manifest->getAllAssetBundles();
    for (std::size_t i = 0; i < names.size() && i < 8; ++i) checkDependencies(*manifest, names[i]);
    return 0;
}
