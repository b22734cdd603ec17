/*
 * Checks how AssetManager picks a source, caches results and reports progress. Until the bundle
 * loader is initialized, requests go to the engine's built-in resources; afterwards, a path
 * without a valid cache entry is looked up in the bundles. Tests choose the moment of that switch
 * by calling initializeBundles(). Requests that ask for the loading display also raise a count,
 * and the recording panel shows when it appears and disappears.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/host/assets/AssetManager.h"
#include "framework/host/bundle/AssetBundleLoader.h"
#include "framework/host/cache/LocalWebPersistentCacheStorage.h"
#include "platform/Font.h"
#include "platform/TextAsset.h"
#include "tests/host/bundle/BundleFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using LumHost::Assets::AssetManager;
using LumHost::Assets::ILoadingPanel;
using LumHost::loader::AssetBundleLoader;
using Platform::TextAsset;
using Names = std::vector<std::string>;

// Keeps the calls in order, so a test can compare the whole sequence and notice a second "show" as
// well as a missing "hide".
class CountingPanel : public ILoadingPanel {
public:
    void showPanel() override { calls.emplace_back("show"); }
    void hidePanel() override { calls.emplace_back("hide"); }
    Names calls;
};

// A built-in resource "UI/Label" and, in the bundle "main", an asset of the
// same path with other content.
class AssetManagerTest : public HostTest::BundleFixture {
protected:
    // The bundle is packed here but not announced to the loader, so a test starts with built-in
    // resources only.
    AssetManagerTest() {
        engine.resources().add("UI/Label", TextAsset::fromText("Label", "built in"));
        addAsset("main", "Assets/Resources/UI/Label.txt", "from the bundle");
        pack();
        manager->setMinLoadingUI(panel);
    }

    // The index has to be filled before initialize. With nullopt for the required bundles the
    // future completes at once, which is why it is checked without runUntil.
    void initializeBundles() {
        const auto bundles = AssetBundleLoader::instance();
        bundles->initAssetManifest(*loadManifests());
        const auto done = bundles->initialize(LumHost::IO::LocalWebPersistentCacheStorage::create(bundleRoot.string()),
                                              bundleRoot.string(), std::nullopt);
        ASSERT_TRUE(done.isSuccess());
    }

    template <class T>
    std::shared_ptr<T> load(const std::string& path, bool showLoading = false) {
        const auto future = manager->loadAssetAsync<T>(path, showLoading, true, true);
        runUntil(future);
        // EXPECT is used because ASSERT cannot return from a function that has a result. A null
        // return may mean a failed load or a successful one that found nothing; only the first is
        // reported here.
        EXPECT_TRUE(future.isSuccess()) << failureOf(future);
        return future.isSuccess() ? future.value() : nullptr;
    }

    std::shared_ptr<AssetManager> manager = AssetManager::instance();
    std::shared_ptr<CountingPanel> panel = std::make_shared<CountingPanel>();
    LumTest::LogCapture log;
};

TEST_F(AssetManagerTest, LoadsBuiltInResourcesUntilTheBundlesAreReady) {
    EXPECT_EQ(load<TextAsset>("UI/Label")->text(), "built in");
    // A missing built-in resource is a success with a null value. Once bundles are in use, an
    // unknown path fails instead.
    EXPECT_FALSE(load<TextAsset>("UI/Missing"));
    EXPECT_FALSE(load<Platform::Font>("UI/Font"));

    initializeBundles();
    manager->flush();
    EXPECT_EQ(manager->assetCache().size(), 1u);  // only the label holds a live asset
    EXPECT_EQ(load<TextAsset>("UI/Label")->text(), "built in");  // a valid cache entry answers
    // The cache holds this same object, so destroying it makes the entry invalid. The next request
    // then passes over the cache and, with the bundles now ready, reads the packed text.
    Platform::destroyImmediate(engine.resources().load<TextAsset>("UI/Label"));
    EXPECT_EQ(load<TextAsset>("UI/Label")->text(), "from the bundle");  // "Assets/Resources/UI/Label"
}

TEST_F(AssetManagerTest, ASecondRequestWhileLoadingSharesTheLoadAndTheCount) {
    const auto first = manager->loadAssetAsync<TextAsset>("UI/Label", true, true, true);
    const auto second = manager->loadAssetAsync<TextAsset>("UI/Label", true, true, true);
    // The second request joins the pending load, so it neither raises the count nor shows the
    // panel again. Completing that one load finishes both futures and lowers the count once.
    EXPECT_EQ(manager->loadingCount(), 1);
    EXPECT_EQ(panel->calls, (Names{"show"}));
    runUntil(second);
    ASSERT_TRUE(first.isSuccess() && second.isSuccess());
    EXPECT_EQ(first.value(), second.value());
    EXPECT_EQ(manager->loadingCount(), 0);
    EXPECT_EQ(panel->calls, (Names{"show", "hide"}));
}

TEST_F(AssetManagerTest, AFailedLoadLowersTheCountAndLeavesNoValidEntry) {
    initializeBundles();
    const auto failed = manager->loadAssetAsync<TextAsset>("UI/Nothing", true, true, true);
    runUntil(failed);
    EXPECT_EQ(failureOf(failed), "Asset \"Assets/Resources/UI/Nothing\" does not exist.");
    EXPECT_EQ(manager->loadingCount(), 0);
    EXPECT_EQ(panel->calls, (Names{"show", "hide"}));
    // The failed path still has an entry, otherwise at() would throw. It merely counts as invalid,
    // and it stays in the cache until flush() removes it.
    EXPECT_FALSE(AssetManager::isValid(manager->assetCache().at("UI/Nothing")));
    manager->flush();
    EXPECT_FALSE(manager->assetCache().contains("UI/Nothing"));
}

TEST_F(AssetManagerTest, FlushKeepsPendingAndLiveEntries) {
    const auto alive = load<TextAsset>("UI/Label");
    const auto gone = TextAsset::fromText("Gone", "x");
    engine.resources().add("UI/Gone", gone);
    (void)load<TextAsset>("UI/Gone");
    // The local pointer still refers to the object, so it is the engine's destruction, not the end
    // of ownership, that makes this entry dead.
    Platform::destroyImmediate(gone);
    // The engine is not run after this request, so the entry is still pending when flush() looks
    // at it. Dropping it would cut later requests off from the running load.
    const auto pending = manager->loadAssetAsync<TextAsset>("UI/Other", false, true, true);
    manager->flush();
    EXPECT_TRUE(manager->assetCache().contains("UI/Label"));
    EXPECT_TRUE(manager->assetCache().contains("UI/Other"));
    EXPECT_FALSE(manager->assetCache().contains("UI/Gone"));
}

TEST_F(AssetManagerTest, ACachedAssetOfAnotherTypeIsATypeError) {
    (void)load<TextAsset>("UI/Label");
    // A cached TextAsset may be requested as its base type Object. A request for Font, an
    // unrelated type, returns a failed future; the call itself does not throw. Both answers come
    // from the cache, so no runUntil is needed.
    const auto asObject = manager->loadAssetAsync<Platform::Object>("UI/Label", false, true, true);
    EXPECT_TRUE(asObject.isSuccess());
    const auto asFont = manager->loadAssetAsync<Platform::Font>("UI/Label", false, true, true);
    ASSERT_TRUE(asFont.isFailure());
    EXPECT_THROW(std::rethrow_exception(asFont.exception()), LumEngine::InvalidCastException);
}

TEST_F(AssetManagerTest, FlushBundlesWaitsForTheBundleLoader) {
    // Before the bundles are initialized this call does not reach the loader's flush, so its log
    // line must be absent.
    manager->flushBundles();
    EXPECT_FALSE(log.contains("All bundles unloaded"));
    initializeBundles();
    manager->flushBundles();
    EXPECT_TRUE(log.contains("All bundles unloaded"));
}

TEST_F(AssetManagerTest, LoadsScenesByNameOrFromTheirBundle) {
    engine.scenes().registerScene("Battle", [] {});
    const auto builtIn = manager->loadSceneAsync("Battle", Platform::LoadSceneMode::Additive, true, true);
    EXPECT_EQ(manager->loadingCount(), 1);
    runUntil(builtIn);
    EXPECT_TRUE(builtIn.isSuccess()) << failureOf(builtIn);
    EXPECT_EQ(manager->loadingCount(), 0);

    initializeBundles();
    // The path becomes "Assets/Scenes/Battle", without the "Resources" part that assets get. No
    // scene was packed here, and the manager does not fall back to the "Battle" registered with
    // the engine.
    const auto notInBundles = manager->loadSceneAsync("Scenes/Battle", Platform::LoadSceneMode::Additive, false, true);
    runUntil(notInBundles);
    EXPECT_EQ(failureOf(notInBundles), "Asset \"Assets/Scenes/Battle\" does not exist.");
}

}  // namespace
