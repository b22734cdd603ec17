/*
 * Checks that AssetManifestLoader joins the main manifest, stored in the bundle file "Android",
 * with the text manifest of each bundle into one index from asset path to bundle name. The
 * constructor packs a small valid set of files; tests then load it as it is, load it twice, or
 * damage one file first. Reading is asynchronous, so results are examined after the future has
 * completed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/host/bundle/AssetManifestLoader.h"
#include "platform/bundles/AssetBundleManifest.h"
#include "platform/bundles/BundleFile.h"
#include "tests/host/bundle/BundleFixture.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using LumHost::loader::AssetManifestLoader;
using Names = std::vector<std::string>;

class AssetManifestLoaderTest : public HostTest::BundleFixture {
protected:
    // The packer's results are kept because their CRC and hash are the expected values later. Its
    // first entry belongs to "main".
    AssetManifestLoaderTest() {
        addAsset("main", "Assets/Resources/UI/Root.txt", "root");
        addAsset("main", "Assets/Resources/UI/Bar.txt", "bar");
        addAsset("shared", "Assets/Resources/Fonts/Main.txt", "font");
        setDependencies(R"({"main": ["shared"]})");
        packed = pack();
    }

    // Writes each entry as "path=bundle" in the index's own order, so one comparison covers keys,
    // values and order.
    [[nodiscard]] static Names keysOf(const AssetManifestLoader::Index& index) {
        Names keys;
        for (const auto& [key, bundle] : index) keys.push_back(key + "=" + bundle);
        return keys;
    }

    std::vector<Platform::BundlePacker::Packed> packed;
    LumTest::LogCapture log;
};

TEST_F(AssetManifestLoaderTest, IndexesEveryAssetInTheMainManifestsOrder) {
    const auto loader = loadManifests();
    // Bar.txt comes before Root.txt although it was added after it, and the assets of "main" come
    // before those of "shared".
    EXPECT_EQ(keysOf(loader->assetPath2BundleDict()),
              (Names{"Assets/Resources/UI/Bar.txt=main", "Assets/Resources/UI/Root.txt=main",
                     "Assets/Resources/Fonts/Main.txt=shared"}));
    EXPECT_EQ(loader->getAllAssetBundleNames(), (Names{"main", "shared"}));
    EXPECT_EQ(loader->manifests().at("shared").bundleName, "shared");
    EXPECT_EQ(loader->manifests().at("main").crc, packed[0].crc);
    EXPECT_EQ(loader->getHash("main"), packed[0].assetFileHash);
    EXPECT_EQ(loader->getAllDependencies("main"), (Names{"shared"}));
    EXPECT_TRUE(log.contains("AssetBundleManifest"));
    EXPECT_TRUE(log.contains("main, shared"));

    EXPECT_THROW((void)loader->getHash("other"), LumEngine::KeyNotFoundException);
    // "main" is a known bundle with a hash, yet it has no version here, so asking for one throws
    // just as an unknown name does for getHash.
    EXPECT_THROW((void)loader->getAssetBundleVersion("main"), LumEngine::KeyNotFoundException);
    EXPECT_THROW(loader->updateAssetBundleVersions({"main"}), LumEngine::KeyNotFoundException);
}

TEST_F(AssetManifestLoaderTest, ASecondInitializeKeepsTheMainManifest) {
    const auto loader = loadManifests();
    // With the main file gone, a second initialize can succeed only by keeping the manifest it has
    // already read. The index must also stay at three entries and not grow.
    fs::remove(bundleRoot / "Android");
    const auto again = loader->initialize(bundleStorage(), "Android");
    runUntil(again);
    EXPECT_TRUE(again.isSuccess()) << failureOf(again);
    EXPECT_EQ(loader->assetPath2BundleDict().size(), 3u);
}

TEST_F(AssetManifestLoaderTest, FailsOnWhatCannotBeReadOrIndexed) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; the folder to
        // damage is passed in.
        void (*damage)(const fs::path& root);
        const char* fragment;
    };
    const std::vector<Case> cases = {
        {"missing text manifest", [](const fs::path& r) { fs::remove(r / "shared.manifest"); }, "shared.manifest"},
        {"malformed text manifest", [](const fs::path& r) { writeText(r / "shared.manifest", "Bogus: 1\n"); },
         "unknown section"},
        {"main file that is no bundle", [](const fs::path& r) { writeText(r / "Android", "no bundle"); },
         "is no asset bundle"},
        {"main bundle without manifest",
         [](const fs::path& r) {
             // This is a well-formed bundle whose only entry is a TextAsset, so decoding succeeds
             // and the search for a manifest inside it is what fails.
             const auto bytes = Platform::BundleFile{"Android", {{"other", "TextAsset", {}}}}.encode();
             writeText(r / "Android", std::string(bytes.begin(), bytes.end()));
         },
         "holds no bundle manifest"},
        {"asset listed twice",
         [](const fs::path& r) {
             // Root.txt already belongs to "main", which is indexed first, so the message names
             // "main" before "shared".
             writeText(r / "shared.manifest", "Assets:\n- Assets/Resources/UI/Root.txt\n");
         },
         "listed by both main and shared"},
    };
    for (const auto& c : cases) {
        // Packing again undoes the previous case's damage. Otherwise the replaced "Android" file
        // would make the last case fail before its duplicate path was reached.
        pack();
        c.damage(bundleRoot);
        // Each case needs a new loader, since one that has already read a main manifest would keep
        // it and miss the damage.
        const auto loader = AssetManifestLoader::create();
        const auto done = loader->initialize(bundleStorage(), "Android");
        runUntil(done);
        // Stops at the first case that loads without failing, while a wrong message below is
        // reported and the loop goes on.
        ASSERT_TRUE(done.isFailure()) << c.what;
        EXPECT_NE(failureOf(done).find(c.fragment), std::string::npos) << c.what << ": " << failureOf(done);
    }
}

}  // namespace
