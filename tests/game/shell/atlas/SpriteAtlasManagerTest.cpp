/*
 * Drives the atlas manager through each way an atlas can reach it: loaded from resources,
 * requested by the engine's atlas events, or handed in from outside. Loads finish only as engine
 * frames run, so the tests start a load, step three frames and then look at the futures, the held
 * atlases and the captured log. The last test covers the storage that reads text assets out of a
 * bundle, which needs frames in the same way.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/host/bundle/AssetBundleLoader.h"
#include "game/shell/atlas/AssetBundleStorage.h"
#include "game/shell/atlas/SpriteAtlasManager.h"
#include "platform/TextAsset.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/BundleFile.h"
#include "platform/sprites/SpriteAtlasEvents.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using namespace Brask::Quarvel;
using Platform::SpriteAtlas;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Only the names matter to these tests, so every sprite gets the same placeholder image data.
std::shared_ptr<SpriteAtlas> atlasOf(const std::string& name, const std::vector<std::string>& sprites) {
    std::vector<std::shared_ptr<Platform::Sprite>> list;
    for (const auto& sprite : sprites) list.push_back(Platform::Sprite::create(sprite, nullptr, {0, 0, 1, 1}));
    return SpriteAtlas::create(name, std::move(list));
}

class SpriteAtlasManagerTest : public ShellTest::ShellFixture {
protected:
    SpriteAtlasManagerTest() {
        // The base constructor has just reset the manager, so it has to be initialized again for
        // each test.
        manager().initialize();
        engine.resources().add("Atlas/game", game);
        engine.resources().add("Atlas/floor", floor);
    }

    static SpriteAtlasManager& manager() { return SpriteAtlasManager::instance(); }
    static std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& atlas : manager().atlasList()) out.push_back(atlas->name());
        return out;
    }

    // Both atlases hold a sprite named coin, which lets a test see which of them wins a shared
    // name.
    const std::shared_ptr<SpriteAtlas> game = atlasOf("game", {"coin", "gem"});
    const std::shared_ptr<SpriteAtlas> floor = atlasOf("floor", {"coin", "rock"});
};

TEST_F(SpriteAtlasManagerTest, LoadsAtlasesFromTheResourcesInOrderAndSharesOneLoadPerAtlas) {
    const auto all = manager().loadAtlas({"Atlas/game", "Atlas/floor"});
    const auto again = manager()._loadAtlas("Atlas/game");  // joins the running load
    EXPECT_FALSE(all.isCompleted());
    engine.runFrames(3);
    ASSERT_TRUE(all.isSuccess());
    EXPECT_TRUE(all.value());
    EXPECT_TRUE(again.isSuccess());
    EXPECT_THAT(names(), ElementsAre("game", "floor"));
    // Three loads were asked for but only two tasks exist, because the second request for game
    // joined the first.
    EXPECT_EQ(manager().loadAtlasTasks().size(), 2u);

    // Loaded already: at once.
    const auto loaded = manager()._loadAtlas("Other/game");
    // The folder differs from the one loaded, yet no frame is needed: the atlas is matched by the
    // last part of the path, game.
    EXPECT_TRUE(loaded.isSuccess());

    // The first atlas that loaded wins a shared sprite name; unknown names give none.
    EXPECT_EQ(manager().getSprite("coin"), game->getSprite("coin"));
    EXPECT_EQ(manager().getSprite("rock"), floor->getSprite("rock"));
    EXPECT_FALSE(manager().getSprite("ruby"));
}

TEST_F(SpriteAtlasManagerTest, APathWithoutAnAtlasFailsTheCombinedLoad) {
    const auto all = manager().loadAtlas({"Atlas/game", "Atlas/missing"});
    engine.runFrames(3);
    ASSERT_TRUE(all.isFailure());
    // The failure of one path does not undo the other: game was loaded and stays held.
    EXPECT_THAT(names(), ElementsAre("game"));
}

TEST_F(SpriteAtlasManagerTest, EngineRequestsWaitForTheLoadAndRegistrationsAreCountedOnce) {
    std::vector<std::string> delivered;
    const auto deliver = [&](const std::shared_ptr<SpriteAtlas>& atlas) { delivered.push_back(atlas->name()); };
    Platform::SpriteAtlasEvents::requestAtlas("floor", deliver);
    EXPECT_THAT(delivered, IsEmpty());  // waits: this does not start a load
    (void)manager()._loadAtlas("Atlas/floor");
    engine.runFrames(3);
    Platform::SpriteAtlasEvents::requestAtlas("floor", deliver);
    // One delivery comes from the early request, answered when the load ended, and one from the
    // later request, answered at once from the held atlas.
    EXPECT_THAT(delivered, ElementsAre("floor", "floor"));

    Platform::SpriteAtlasEvents::registerAtlas(floor);
    Platform::SpriteAtlasEvents::registerAtlas(floor);
    // The second registration leaves the list as it was and only logs the warning checked below.
    EXPECT_THAT(manager().registeredAtlasList(), ElementsAre("floor"));
    EXPECT_THAT(log.warnings(), ElementsAre("Atlas has already been registered: floor"));
    EXPECT_THAT(log.logs(), ::testing::IsSupersetOf({"Request atlas: floor", "Atlas Registered: floor"}));

    manager().release();  // the hooks are off
    Platform::SpriteAtlasEvents::requestAtlas("floor", deliver);
    // Still the two deliveries from before: with the hooks off, the request is not answered even
    // though floor had been loaded.
    EXPECT_EQ(delivered.size(), 2u);
}

TEST_F(SpriteAtlasManagerTest, ExternalAtlasesCompleteTheirWaitersAndCanBeRemoved) {
    // Asking for an atlas nobody has loaded gives a future that stays open until the atlas
    // arrives.
    const auto waiting = manager().getSpriteAtlas("room");
    const auto room = atlasOf("room", {"bed"});
    manager().onAtlasLoadedExternal(room);
    // No frame has run: an atlas from outside completes its waiters within the call itself.
    ASSERT_TRUE(waiting.isSuccess());
    EXPECT_EQ(waiting.value(), room);
    // A repeat delivery is reported as a warning and changes nothing.
    manager().onAtlasLoadedExternal(room);
    EXPECT_EQ(manager().getSprite("bed"), room->getSprite("bed"));

    manager().removeAtlas(room);
    EXPECT_FALSE(manager().getSprite("bed"));
    // The task must go together with the atlas; a finished one left behind would answer the next
    // request with the removed atlas.
    EXPECT_TRUE(manager().loadAtlasTasks().find("room") == manager().loadAtlasTasks().end());
    EXPECT_FALSE(manager().getSpriteAtlas("room").isCompleted());  // waits for a new load
    // A different object that shares a name with the fixture's atlas, which this test never loads,
    // so the removal only warns.
    manager().removeAtlas(atlasOf("game", {}));  // never held
    EXPECT_THAT(log.warnings(), ElementsAre("Atlas has already been loaded: room", "Atlas has not been loaded: game"));
    EXPECT_THAT(log.logs(), ::testing::IsSupersetOf({"Atlas loaded from external: room", "Atlas removed: room"}));
}

TEST_F(SpriteAtlasManagerTest, BundleStorageReadsTextAssetsOfItsBundleFolder) {
    const std::string text = "rows";
    const auto bundle = Platform::AssetBundle::loadFromMemory(
        Platform::BundleFile{"tables",
                             {{"assets/configdata/worldinfo.bytes", "TextAsset", {text.begin(), text.end()}},
                              {"assets/configdata/notes.bin", "NoSuchKind", {1}}}}
            .encode());
    // The bundle loads although one of its entries has a kind that does not exist.
    ASSERT_TRUE(bundle);
    AssetBundleStorage storage(bundle);
    // The folder is not passed in; it is taken from the asset paths inside the bundle.
    EXPECT_EQ(storage.path(), "assets/configdata");

    // Asked for as WorldInfo.bytes but stored as assets/configdata/worldinfo.bytes: the folder is
    // put in front and letter case does not matter.
    const auto found = storage.getContent("WorldInfo.bytes", "ignored");
    const auto missing = storage.getContent("Nothing.bytes", "");
    engine.runFrames(3);
    ASSERT_TRUE(found.isSuccess());
    EXPECT_EQ(std::string(found.value().begin(), found.value().end()), "rows");
    // A name the bundle lacks shows up as a failed future, not as an exception from getContent.
    ASSERT_TRUE(missing.isFailure());
    // The storage only reads: adding content and asking whether it exists both throw.
    EXPECT_THROW(storage.addContent("a", "", {}, 0, 0, false), LumEngine::NotImplementedException);
    EXPECT_THROW((void)storage.exists("a", ""), LumEngine::NotImplementedException);
    EXPECT_THROW(AssetBundleStorage(nullptr), LumEngine::ArgumentNullException);
}

}  // namespace
