/*
 * Registers scenes made by a function or from resource files, loads and unloads them, and compares
 * the names of the scene's root objects. Additive loads add to what is there; a single load clears
 * it first, apart from objects marked to be kept. Asynchronous loads do their work in the next
 * engine step and report trouble through their operation.
 */
#include "platform/SceneManager.h"

#include <gtest/gtest.h>

#include "platform/AsyncOperation.h"
#include "platform/EngineException.h"
#include "platform/EngineLogCapture.h"
#include "platform/SceneObject.h"
#include "tests/platform/scene/ResourceFolder.h"

namespace {

using namespace Platform;

class SceneManagerTest : public PlatformTest::ResourceFolder {
protected:
    SceneManagerTest() {
        engine.scenes().registerScene("Battle", [] { (void)SceneObject::create("BattleRoot"); });
        // The Probe type can be named in the file because the base fixture has registered it with
        // the component factory, and that constructor runs first.
        write("Scenes/Mine.json", R"({"name": "MineRoot", "components": [{"type": "Probe"}]})");
        engine.scenes().registerScene("Mine", std::vector<std::string>{"Scenes/Mine"});
    }

    [[nodiscard]] std::vector<std::string> rootNames() const {
        std::vector<std::string> names;
        // The cast lets this const helper call scene(); the roots are only read.
        for (const auto& root : const_cast<Engine&>(engine).scene().roots()) names.push_back(root->name());
        return names;
    }
};

TEST_F(SceneManagerTest, AdditiveLoadsBuildBesideSingleLoadsReplace) {
    const auto kept = SceneObject::create("Kept");
    engine.scene().keepAcrossLoads(kept);
    (void)SceneObject::create("Loose");

    const auto battle = engine.scenes().loadSceneAsync("Battle", LoadSceneMode::Additive);
    EXPECT_FALSE(battle->isDone());
    engine.step(0.02f);
    ASSERT_TRUE(battle->isDone());
    EXPECT_FALSE(battle->failed());
    EXPECT_EQ(rootNames(), (std::vector<std::string>{"Kept", "Loose", "BattleRoot"}));

    EXPECT_TRUE(engine.scenes().loadScene("Mine", LoadSceneMode::Single));
    // Loose and BattleRoot are gone, while Kept survives because it was marked with
    // keepAcrossLoads.
    EXPECT_EQ(rootNames(), (std::vector<std::string>{"Kept", "MineRoot"}));
    EXPECT_EQ(engine.scenes().loadedScenes(), (std::vector<std::string>{"Mine"}));
    // One line, since Battle has no probe and MineRoot was woken once.
    EXPECT_EQ(PlatformTest::Probe::trail(), (std::vector<std::string>{"awake MineRoot children 0"}));
}

TEST_F(SceneManagerTest, UnloadDestroysWhatTheSceneMade) {
    EXPECT_TRUE(engine.scenes().loadScene("Battle", LoadSceneMode::Additive));
    EXPECT_TRUE(engine.scenes().loadScene("Mine", LoadSceneMode::Additive));
    EXPECT_TRUE(engine.scenes().unloadScene("Battle"));
    EXPECT_EQ(rootNames(), (std::vector<std::string>{"MineRoot"}));
    // Battle is no longer loaded, so a second unload gives false and does not throw.
    EXPECT_FALSE(engine.scenes().unloadScene("Battle"));
}

TEST_F(SceneManagerTest, UnknownAndFailingScenesFailTheirOperation) {
    // Registering does not run the function, so the exception comes up in the step that loads the
    // scene and ends as the operation's error.
    engine.scenes().registerScene("Broken", [] { throw EngineException("no floor"); });
    const EngineLogCapture capture;
    const auto unknown = engine.scenes().loadSceneAsync("Nowhere", LoadSceneMode::Additive);
    const auto broken = engine.scenes().loadSceneAsync("Broken", LoadSceneMode::Additive);
    // Both operations end in this one step; the unknown scene does not keep the broken one from
    // being tried.
    engine.step(0.02f);
    EXPECT_TRUE(unknown->failed());
    EXPECT_EQ(unknown->error(), "Scene not registered: Nowhere");
    EXPECT_TRUE(capture.contains("Scene not registered: Nowhere"));
    EXPECT_TRUE(broken->failed());
    EXPECT_EQ(broken->error(), "no floor");
    EXPECT_FALSE(engine.scenes().hasScene("Nowhere"));
    // An empty name is refused at once by an exception, as there is no operation that could carry
    // the error.
    EXPECT_THROW(engine.scenes().registerScene("", [] {}), EngineException);
}

}  // namespace
