/*
 * Runs AssetBundleLoader over bundle files packed into a folder, from the path index through
 * loading and caching to unloading and failure. The fixture's constructor packs the bundles and
 * hands their manifests to the loader, so each test begins with a filled index but a loader it
 * still has to initialize. Loads return futures: a test makes its request, drives the engine with
 * runUntil and only then reads the result, except where it expects an answer at once. Which
 * bundles were fetched is judged by isBundleLoaded and by the captured log lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/host/bundle/AssetBundleLoader.h"
#include "framework/host/cache/LocalWebPersistentCacheStorage.h"
#include "platform/TextAsset.h"
#include "tests/host/bundle/BundleFixture.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using LumHost::IO::LocalWebPersistentCacheStorage;
using LumHost::loader::AssetBundleLoader;
using Platform::TextAsset;
using Names = std::vector<std::string>;

// main (two assets of one stem, a label) depends on shared; scenes holds a
// scene and depends on shared too.
class AssetBundleLoaderTest : public HostTest::BundleFixture {
protected:
    // The order matters: assets and dependencies are declared first, pack() writes them out, and
    // loadManifests() reads what was written. An asset added after pack() would be missing from
    // the index.
    AssetBundleLoaderTest() {
        addAsset("main", "Assets/Resources/UI/Root.bytes", "root bytes");
        addAsset("main", "Assets/Resources/UI/Root.txt", "root text");
        addAsset("main", "Assets/Resources/UI/Label.txt", "label");
        addAsset("shared", "Assets/Resources/Fonts/Main.txt", "font");
        addAsset("scenes", "Assets/Scenes/Battle.scene", "");
        setDependencies(R"({"main": ["shared"], "scenes": ["shared"]})");
        pack();
        loader->initAssetManifest(*loadManifests());
    }

    // Initializes the loader over the read-only bundle folder.
    void start(std::optional<std::vector<std::string>> required = std::vector<std::string>{}) {
        // The default is a present but empty list, which is not the same argument as nullopt.
        // Tests that pass names, such as {"main"}, have those bundles loaded by the time this
        // returns.
        const auto done = loader->initialize(LocalWebPersistentCacheStorage::create(bundleRoot.string()),
                                             bundleRoot.string(), std::move(required));
        runUntil(done);
        // ASSERT_TRUE leaves only this helper, so the calling test's body still goes on after a
        // failed initialization.
        ASSERT_TRUE(done.isSuccess()) << failureOf(done);
    }

    // Counts whole lines that equal the text, not lines containing it. The log is copied once so
    // that both iterators belong to the same vector.
    [[nodiscard]] std::size_t count(const std::string& line) const {
        const auto logs = log.logs();
        return static_cast<std::size_t>(std::count(logs.begin(), logs.end(), line));
    }

    std::shared_ptr<AssetBundleLoader> loader = AssetBundleLoader::instance();
    // Members are built before the constructor's body runs, so this already captures the warnings
    // that initAssetManifest writes there.
    LumTest::LogCapture log;
};

// Each asset can be found by its full path and by its path without extension. Root.bytes and
// Root.txt compete for the short key "Assets/Resources/UI/Root"; the first one keeps it, while
// both full paths stay usable.
TEST_F(AssetBundleLoaderTest, IndexesPathsWithoutExtensionAndKeepsTheFirstOfAStem) {
    const auto& index = loader->assetManifest();
    EXPECT_EQ(index.at("Assets/Resources/UI/Root").assetPath, "Assets/Resources/UI/Root.bytes");
    EXPECT_EQ(index.at("Assets/Resources/UI/Root.txt").assetName, "Root");
    EXPECT_EQ(index.at("Assets/Resources/UI/Root.bytes").assetBundle, "main");
    // One clash gives three warnings in a row: a headline, the path that lost, and the item that
    // already holds the key.
    EXPECT_EQ(log.warnings()[0], "Asset duplicated!");
    EXPECT_EQ(log.warnings()[1], "Assets/Resources/UI/Root.txt");
    EXPECT_EQ(log.warnings()[2],
              "[AssetManifestItem: assetPath=Assets/Resources/UI/Root.bytes, assetName=Root, assetBundle=main]");

    EXPECT_EQ(loader->getDependencies("main"), (Names{"shared"}));
    EXPECT_EQ(loader->getBundleVersion("main")->size(), 32u);
    // An unknown bundle gives an empty optional, without an exception or a logged error; the check
    // of the whole error list below would show one.
    EXPECT_FALSE(loader->getBundleVersion("nothing"));
    EXPECT_EQ(loader->getBundleName("Assets/Resources/Fonts/Main"), "shared");
    EXPECT_EQ(loader->getBundleName("Assets/Missing"), "");
    EXPECT_EQ(log.errors(), (Names{"Asset \"Assets/Missing\" does not exist."}));
    // Bundle names that climb out of the bundle folder or are absolute paths are refused with an
    // exception instead of being turned into a path.
    EXPECT_THROW((void)loader->getFullBundlePath("../outside"), LumEngine::InvalidArgumentException);
    EXPECT_THROW((void)loader->getFullBundlePath("/etc/passwd"), LumEngine::InvalidArgumentException);
}

TEST_F(AssetBundleLoaderTest, AnEmptyRequiredListInitializesAtOnce) {
    const auto done = loader->initialize(LocalWebPersistentCacheStorage::create(bundleRoot.string()),
                                         bundleRoot.string(), std::nullopt);
    // There is no runUntil before this check: with nullopt for the required list, the future has
    // to be complete when initialize returns.
    EXPECT_TRUE(done.isSuccess());
    EXPECT_TRUE(loader->initialized());
}

TEST_F(AssetBundleLoaderTest, LoadsEachBundleOnceForAllItsAssets) {
    start(std::vector<std::string>{"main"});
    EXPECT_TRUE(loader->initialized());
    EXPECT_TRUE(loader->isBundleLoaded("main"));
    EXPECT_FALSE(loader->isBundleLoaded("shared"));  // a required bundle's dependencies load with its assets

    // All three requests are made before the engine runs, so the second one arrives while the
    // first is still pending. Both must end with the same asset object, not with two copies.
    const auto first = loader->loadAssetAsync<TextAsset>("Assets/Resources/Fonts/Main", true);
    const auto second = loader->loadAssetAsync<TextAsset>("Assets/Resources/Fonts/Main", true);
    const auto root = loader->loadAssetAsync<TextAsset>("Assets/Resources/UI/Root.txt", true);
    runUntil(first);
    runUntil(second);
    runUntil(root);
    ASSERT_TRUE(first.isSuccess()) << failureOf(first);
    EXPECT_EQ(first.value()->text(), "font");
    EXPECT_EQ(second.value(), first.value());
    EXPECT_EQ(root.value()->text(), "root text");
    EXPECT_EQ(count("Loading new bundle: shared"), 1u);
    // This count includes the load made by start(), so the request for Root.txt must have reused
    // the bundle that was already there.
    EXPECT_EQ(count("Loading new bundle: main"), 1u);

    // Missing from its bundle, or of another kind: null, no failure.
    const auto wrongKind = loader->loadAssetAsync<Platform::SceneObject>("Assets/Resources/UI/Label", true);
    runUntil(wrongKind);
    ASSERT_TRUE(wrongKind.isSuccess());
    EXPECT_FALSE(wrongKind.value());
}

TEST_F(AssetBundleLoaderTest, WithoutCachingAnAssetsBundlesAndAScenesOwnBundleAreUnloaded) {
    start();
    // The last argument turns caching off. The label's bundle and its dependency are both gone
    // once the load is done, yet the text stays readable.
    const auto label = loader->loadAssetAsync<TextAsset>("Assets/Resources/UI/Label", false);
    runUntil(label);
    ASSERT_TRUE(label.isSuccess()) << failureOf(label);
    EXPECT_EQ(label.value()->text(), "label");
    EXPECT_FALSE(loader->isBundleLoaded("main"));
    EXPECT_FALSE(loader->isBundleLoaded("shared"));

    // The engine has to know the scene under its bare name, "Battle", which is the last part of
    // the requested path.
    engine.scenes().registerScene("Battle", [] {});
    const auto scene = loader->loadSceneAsync("Assets/Scenes/Battle", Platform::LoadSceneMode::Additive, false);
    runUntil(scene);
    ASSERT_TRUE(scene.isSuccess()) << failureOf(scene);
    EXPECT_EQ(engine.scenes().loadedScenes(), (Names{"Battle"}));
    EXPECT_FALSE(loader->isBundleLoaded("scenes"));
    // Unlike an asset load, an uncached scene load drops only the scene's own bundle. The
    // dependency stays until flush() below empties the loader.
    EXPECT_TRUE(loader->isBundleLoaded("shared"));

    loader->flush();
    EXPECT_TRUE(loader->assetBundles().empty());
    EXPECT_TRUE(log.contains("All bundles unloaded"));
}

TEST_F(AssetBundleLoaderTest, ASceneTheEngineCannotLoadFails) {
    start();
    // "Battle" is in the bundle index but was not registered with the engine, so the lookup
    // succeeds and the failure comes from the engine's own scene load.
    const auto scene = loader->loadSceneAsync("Assets/Scenes/Battle", Platform::LoadSceneMode::Single, true);
    runUntil(scene);
    EXPECT_EQ(failureOf(scene), "Scene not registered: Battle");
}

TEST_F(AssetBundleLoaderTest, AFailedBundleIsFetchedAgainOnTheNextRequest) {
    start();
    // The content is kept before the file is removed, so the second attempt finds the very bytes
    // that the manifest describes.
    const std::string bytes = readText(bundleRoot / "shared");
    fs::remove(bundleRoot / "shared");
    const auto missing = loader->loadBundle("shared");
    runUntil(missing);
    EXPECT_TRUE(missing.isFailure());

    writeText(bundleRoot / "shared", bytes);
    const auto again = loader->loadBundle("shared");
    // Comparing the futures shows whether a load was reused. A failed one must not be handed out
    // again, whereas the successful one is returned for the next request.
    EXPECT_FALSE(again == missing);
    runUntil(again);
    EXPECT_TRUE(again.isSuccess()) << failureOf(again);
    EXPECT_TRUE(loader->loadBundle("shared") == again);
}

TEST_F(AssetBundleLoaderTest, BytesThatFailTheManifestsCrcAreNeverLoaded) {
    start();
    // The manifests were read in the constructor, before this change, so the loader still expects
    // the CRC of the original bytes.
    std::string bytes = readText(bundleRoot / "shared");
    bytes.back() ^= 0x01;  // a byte of the asset's data: still a well-formed bundle file
    writeText(bundleRoot / "shared", bytes);
    const auto asset = loader->loadAssetAsync<TextAsset>("Assets/Resources/Fonts/Main", true);
    runUntil(asset);
    EXPECT_NE(failureOf(asset).find("fails its CRC check"), std::string::npos) << failureOf(asset);
    EXPECT_FALSE(loader->isBundleLoaded("shared"));
}

TEST_F(AssetBundleLoaderTest, BytesThatAreNoBundleFailAsNotFound) {
    start();
    writeText(bundleRoot / "shared", "no bundle");
    // Its manifest's CRC would refuse these bytes first; a loader without
    // check values sees the engine's answer.
    const auto load = loader->getBundle((bundleRoot / "shared").string(), "", std::nullopt);
    runUntil(load);
    ASSERT_TRUE(load.isSuccess()) << failureOf(load);
    // The load itself succeeds and carries a null bundle, so a caller has to test the value as
    // well as the state.
    EXPECT_FALSE(load.value());
}

TEST_F(AssetBundleLoaderTest, UnknownAssetsFailTheirLoads) {
    start();
    // The path is looked up in the index before anything is fetched, so the future has already
    // failed on return and needs no runUntil.
    const auto asset = loader->loadAssetAsync<TextAsset>("Assets/Nothing", true);
    EXPECT_EQ(failureOf(asset), "Asset \"Assets/Nothing\" does not exist.");
}

}  // namespace
