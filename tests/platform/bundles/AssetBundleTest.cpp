/*
 * Builds bundle files in memory and checks how assets are found, decoded, cached and refused after
 * loading. Asynchronous loads finish only when the engine is stepped, so these tests step it
 * before they read a result. Failed loads give null, and an engine log capture shows which of them
 * also report an error; using an unloaded bundle throws instead.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/EngineException.h"
#include "platform/EngineLogCapture.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/AssetBundleCreateRequest.h"
#include "platform/bundles/AssetBundleManifest.h"
#include "platform/bundles/AssetBundleRequest.h"
#include "platform/bundles/BundleFile.h"
#include "platform/TextAsset.h"

namespace {

using namespace Platform;
using Names = std::vector<std::string>;

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

class AssetBundleTest : public ::testing::Test {
protected:
    Engine engine;
    // Two entries share the stem Root, so their order decides what a lookup by stem finds. The
    // last two entries exist to fail: one has bytes its kind cannot decode, the other a kind
    // nobody knows.
    const std::vector<std::uint8_t> file =
        BundleFile{"main",
                   {{"Assets/Resources/UI/Root.prefab", "TextAsset", bytesOf("root")},
                    {"Assets/Resources/UI/Root.txt", "TextAsset", bytesOf("other root")},
                    {"Assets/Resources/Manifest.json", "AssetBundleManifest", bytesOf("not json")},
                    {"Assets/Resources/Odd.bin", "NoSuchKind", bytesOf("?")}}}
            .encode();
};

TEST_F(AssetBundleTest, LoadsFromMemoryInTheNextFrame) {
    const auto request = AssetBundle::loadFromMemoryAsync(file);
    EXPECT_FALSE(request->isDone());
    engine.step(Engine::kDefaultFrameTime);
    ASSERT_TRUE(request->isDone());
    ASSERT_TRUE(request->assetBundle());
    EXPECT_EQ(request->assetBundle()->name(), "main");

    // The capture begins after the good load, so the log holds only what the bad bytes cause. Such
    // a request still completes, with a null bundle and one error.
    const EngineLogCapture log;
    const auto none = AssetBundle::loadFromMemoryAsync(bytesOf("no bundle"));
    engine.step(Engine::kDefaultFrameTime);
    EXPECT_TRUE(none->isDone());
    EXPECT_FALSE(none->assetBundle());
    EXPECT_EQ(log.errors(), (Names{"bundle file: no bundle magic"}));
}

TEST_F(AssetBundleTest, FindsAssetsByFullNameOrFileStemOnceDecoded) {
    const auto bundle = AssetBundle::loadFromMemory(file);
    ASSERT_TRUE(bundle);
    const auto root = bundle->loadAsset<TextAsset>("Assets/Resources/UI/Root.txt");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->text(), "other root");
    EXPECT_EQ(bundle->loadAsset<TextAsset>("Root")->text(), "root");  // the first with that stem
    // Pointer equality shows that the untyped load returns the object decoded by the typed load
    // above.
    EXPECT_EQ(bundle->loadAsset("Assets/Resources/UI/Root.txt"), root);  // decoded once

    const EngineLogCapture log;
    EXPECT_FALSE(bundle->loadAsset<AssetBundleManifest>("Assets/Resources/UI/Root.txt"));  // another kind
    EXPECT_FALSE(bundle->loadAsset("Missing"));
    EXPECT_FALSE(bundle->loadAsset("Assets/Resources/Odd.bin"));  // unknown kind
    EXPECT_FALSE(bundle->loadAsset("Assets/Resources/Manifest.json"));  // bytes its kind refuses
    // Of the four misses only the refused bytes log an error; a wrong kind, a missing name and an
    // unknown kind just give null.
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(log.contains("Cannot load asset Assets/Resources/Manifest.json of bundle main"));
}

TEST_F(AssetBundleTest, LoadsAssetsAsynchronouslyAndNothingOnceUnloaded) {
    const auto bundle = AssetBundle::loadFromMemory(file);
    const auto request = bundle->loadAssetAsync("Root");
    engine.step(Engine::kDefaultFrameTime);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->assetAs<TextAsset>()->text(), "root");

    // This pointer is taken before the unload, since the bundle refuses further loads afterwards.
    const auto kept = request->assetAs<TextAsset>();
    bundle->unload(false);
    EXPECT_TRUE(bundle->isUnloaded());
    EXPECT_EQ(kept->text(), "root");  // what was given out stays usable
    EXPECT_THROW((void)bundle->loadAsset("Root"), EngineException);
    EXPECT_THROW((void)bundle->loadAssetAsync("Root"), EngineException);
}

TEST_F(AssetBundleTest, ASceneBundleListsItsScenesAndNoAssets) {
    // The bundle mixes a scene with a text asset. The scene appears among the scene paths but not
    // among the asset names; contains() still finds it by its stem, while loadAsset() gives null
    // for it.
    const auto bundle = AssetBundle::loadFromMemory(
        BundleFile{"battle", {{"Assets/Scenes/Battle.scene", "Scene", {}}, {"Assets/Notes.txt", "TextAsset", {}}}}
            .encode());
    EXPECT_TRUE(bundle->isStreamedSceneAssetBundle());
    EXPECT_EQ(bundle->getAllScenePaths(), (Names{"Assets/Scenes/Battle.scene"}));
    EXPECT_EQ(bundle->getAllAssetNames(), (Names{"Assets/Notes.txt"}));
    EXPECT_TRUE(bundle->contains("Battle"));
    EXPECT_FALSE(bundle->loadAsset("Battle"));
    // The fixture's bundle has no entry of type Scene, so it does not count as a scene bundle.
    EXPECT_FALSE(AssetBundle::loadFromMemory(file)->isStreamedSceneAssetBundle());
}

}  // namespace
