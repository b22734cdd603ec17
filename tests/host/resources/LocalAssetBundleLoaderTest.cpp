/*
 * Tests the loader that reads asset bundles from the device's data folder and hands out futures.
 * The tests write real bundle files, request them by name and step the engine until the futures
 * complete. They cover the cache that shares one load per file, the helpers that pick a template,
 * component or scene out of a bundle, and the rule that a missing or refused bundle completes
 * successfully with null instead of failing.
 */
#include "framework/host/resources/LocalAssetBundleLoader.h"

#include <gtest/gtest.h>

#include "framework/host/scene/SceneComponentTypes.h"
#include "platform/EngineLogCapture.h"
#include "platform/bundles/BundleFile.h"
#include "tests/host/resources/LoaderFolder.h"

namespace {

using LumHost::loader::LocalAssetBundleLoader;
using Platform::BundleEntry;
using Platform::BundleFile;
using Platform::SceneObject;

std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

class LocalAssetBundleLoaderTest : public HostTest::LoaderFolder {
protected:
    LocalAssetBundleLoaderTest() { LumHost::addSceneComponentTypes(); }

    // The file name is also stored as the bundle's own name, which the tests later read back
    // through name().
    void writeBundle(const std::string& fileName, std::vector<BundleEntry> entries) {
        write("AssetBundles/" + fileName, BundleFile{fileName, std::move(entries)}.encode());
    }

    // Bound after the base fixture's constructor has reset the loader, so each test starts with an
    // empty cache.
    LocalAssetBundleLoader& loader = LocalAssetBundleLoader::instance();
};

TEST_F(LocalAssetBundleLoaderTest, OneLoadPerFileWhateverTheCase) {
    writeBundle("shop.ui", {{"Assets/Shop.prefab", "Template", bytes(R"({"name": "Shop"})")}});
    const auto first = loader.getAssetBundleAsync("Shop.ui");
    // Asked for before a frame has run, so the second request arrives while the first is still
    // pending and must get the same future.
    const auto second = loader.getAssetBundleAsync("SHOP.UI");
    EXPECT_EQ(first, second);
    EXPECT_EQ(loader.bundleCache().size(), 1u);
    runUntilDone(first);
    ASSERT_TRUE(first.isSuccess());
    ASSERT_NE(first.value(), nullptr);
    // The file on disk is in lower case, so the mixed-case request was folded before the file was
    // opened.
    EXPECT_EQ(first.value()->name(), "shop.ui");
}

TEST_F(LocalAssetBundleLoaderTest, ComposedLoadsTakeTheFirstTemplate) {
    // The text asset comes first to show that entries of other types are passed over; of the two
    // templates, the earlier one wins.
    writeBundle("shop.ui", {{"Assets/Readme.txt", "TextAsset", bytes("notes")},
                            {"Assets/Shop.prefab", "Template", bytes(R"({"name": "Shop"})")},
                            {"Assets/Other.prefab", "Template", bytes(R"({"name": "Other"})")}});
    writeBundle("icons.atlas", {{"Assets/Icons.prefab", "Template",
                                 bytes(R"({"name": "Icons", "components": [{"type": "SpriteAtlasHolder",
                                          "fields": {"atlasName": "icons"}}]})")}});
    writeBundle("plain.atlas", {{"Assets/Plain.prefab", "Template", bytes(R"({"name": "Plain"})")}});
    writeBundle("mine.scene", {{"Assets/Mine.scene", "Scene", bytes("")}});

    // Each helper adds the suffix of its kind: "shop" becomes shop.ui, "icons" icons.atlas, "mine"
    // mine.scene.
    const auto ui = loader.loadUI("shop");
    const auto atlas = loader.loadSpriteAtlasHolder("icons");
    const auto plain = loader.loadSpriteAtlasHolder("plain");
    const auto dungeon = loader.loadDungeon("mine");
    runUntilDone(ui);
    runUntilDone(atlas);
    runUntilDone(plain);
    runUntilDone(dungeon);
    ASSERT_TRUE(ui.isSuccess());
    EXPECT_EQ(ui.value()->name(), "Shop");  // whatever name was asked
    ASSERT_NE(atlas.value(), nullptr);
    EXPECT_EQ(atlas.value()->atlasName, "icons");
    // The bundle loads and has a template, but that template carries no atlas holder, so the
    // result is null and not an error.
    EXPECT_EQ(plain.value(), nullptr);
    ASSERT_NE(dungeon.value(), nullptr);
    EXPECT_EQ(dungeon.value()->sceneName, "mine");
    EXPECT_EQ(dungeon.value()->bundle->name(), "mine.scene");
    // Unloading the dungeon also unloads the bundle it holds, so the bundle must not be used past
    // this point.
    dungeon.value()->unload();
    EXPECT_TRUE(dungeon.value()->bundle->isUnloaded());
}

TEST_F(LocalAssetBundleLoaderTest, MissingAndRefusedBundlesResolveEmpty) {
    const auto missing = loader.loadEffect("spark");
    runUntilDone(missing);
    ASSERT_TRUE(missing.isSuccess());
    EXPECT_EQ(missing.value(), nullptr);
    EXPECT_EQ(loader.bundleCache().size(), 1u);  // kept, not retried
    // The file exists from here on, yet the second request still gives null, because the empty
    // result of the first is what the cache returns.
    writeBundle("spark.effect", {{"Assets/Spark.prefab", "Template", bytes(R"({"name": "Spark"})")}});
    const auto again = loader.loadEffect("spark");
    runUntilDone(again);
    EXPECT_EQ(again.value(), nullptr);

    // Has to be alive before the loop, or the refusals logged there would be missed.
    const Platform::EngineLogCapture capture;
    // Names with a slash, a backslash or a parent reference could point outside the bundle folder.
    // They are refused at once, so the future is complete without a single frame.
    for (const char* name : {"../main", "ui/shop", "..", "a\\b"}) {
        const auto refused = loader.getAssetBundleAsync(name);
        EXPECT_TRUE(refused.isSuccess()) << name;
        EXPECT_EQ(refused.value(), nullptr) << name;
    }
    EXPECT_TRUE(capture.contains("Refused file name from data: '../main'"));
    // Still the one entry for the effect: refused names leave nothing in the cache.
    EXPECT_EQ(loader.bundleCache().size(), 1u);
}

}  // namespace
