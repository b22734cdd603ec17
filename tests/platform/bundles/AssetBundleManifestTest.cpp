/*
 * Encodes a manifest, decodes it again and queries the result, so both directions of the format
 * and the dependency walk are tested together. A second test feeds malformed texts to the decoder
 * and expects a format error for each.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bundles/AssetBundleManifest.h"
#include "platform/bundles/BundleFile.h"

namespace {

using Platform::AssetBundleManifest;
using Platform::BundleFormatError;
using Names = std::vector<std::string>;

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

TEST(AssetBundleManifestTest, ListsBundlesAndFollowsDependenciesDepthFirst) {
    const AssetBundleManifest manifest({{"main", {"ui", "shared"}},
                                        {"ui", {"fonts", "shared"}},
                                        {"fonts", {}},
                                        {"shared", {"main"}},  // a cycle back to the start
                                        {"lonely", {}}});
    const auto decoded = AssetBundleManifest::decode(bytesOf(manifest.encode()));

    // Bundles keep the order in which they were given; they are not sorted.
    EXPECT_EQ(decoded->getAllAssetBundles(), (Names{"main", "ui", "fonts", "shared", "lonely"}));
    EXPECT_EQ(decoded->getDirectDependencies("main"), (Names{"ui", "shared"}));
    // From main the walk takes ui, then fonts and shared below it; shared leads back to main,
    // which is left out as the start. The second mention of shared under main adds nothing.
    EXPECT_EQ(decoded->getAllDependencies("main"), (Names{"ui", "fonts", "shared"}));
    EXPECT_EQ(decoded->getAllDependencies("shared"), (Names{"main", "ui", "fonts"}));
    EXPECT_TRUE(decoded->getAllDependencies("lonely").empty());
    EXPECT_TRUE(decoded->getAllDependencies("unknown").empty());
    EXPECT_EQ(decoded->name(), "AssetBundleManifest");
}

TEST(AssetBundleManifestTest, RefusesTextThatIsNoManifest) {
    // Besides wrong JSON shapes, this covers an empty name, a name listed twice and a dependency
    // on a bundle that is not listed.
    for (const char* text : {"", "[]", "{\"bundles\": 3}", "{\"bundles\": [1]}", "{\"bundles\": [{\"name\": \"\"}]}",
                             "{\"bundles\": [{\"name\": \"a\"}, {\"name\": \"a\"}]}",
                             "{\"bundles\": [{\"name\": \"a\", \"dependencies\": [\"b\"]}]}",
                             "{\"bundles\": [{\"name\": \"a\", \"dependencies\": \"b\"}]}"})
        EXPECT_THROW((void)AssetBundleManifest::decode(bytesOf(text)), BundleFormatError) << text;
}

}  // namespace
