/*
 * Writes files below the engine's resource root and loads them back by path without extension,
 * checking which asset kinds a file can give. A path that is invalid, a file that is missing and a
 * file that cannot be read all give null on load, while add throws on bad arguments. Assets can
 * also be added from code, and loads can be asynchronous, finishing when the engine steps.
 */
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include "platform/EngineException.h"
#include "platform/EngineLogCapture.h"
#include "platform/Font.h"
#include "platform/SceneObject.h"
#include "platform/TextAsset.h"
#include "tests/platform/PngBytes.h"
#include "tests/platform/scene/ResourceFolder.h"

namespace {

using namespace Platform;

class ResourcesTest : public PlatformTest::ResourceFolder {};

TEST_F(ResourcesTest, PathsThatCouldLeaveTheRootAreRefused) {
    for (const char* bad : {"", "/etc/passwd", "../secret", "UI/../../x", "UI//Panel", "UI/./Panel", "UI\\Panel",
                            "C:/x", "UI/"}) {
        EXPECT_FALSE(Resources::isValidPath(bad)) << bad;
    }
    // Dots within a name are fine: c..d is an ordinary segment, whereas a segment that is just two
    // dots is refused.
    for (const char* good : {"UI/Panel", "LocalUI/UIRoot", "a", "a.b/c..d"}) EXPECT_TRUE(Resources::isValidPath(good)) << good;
    // The file really exists outside the root, so the null below comes from the path check and not
    // from a missing file.
    write("../outside.txt", "secret");
    const EngineLogCapture capture;
    EXPECT_EQ(engine.resources().load<TextAsset>("../outside"), nullptr);
    EXPECT_TRUE(capture.contains("Not a valid resource path: '../outside'"));
}

TEST_F(ResourcesTest, KindsComeFromExtensions) {
    write("Data/readme.txt", "hello");
    write("Data/panel.json", R"({"name": "Panel"})");
    write("Fonts/Main.ttf", "font bytes");
    write("Icons/dot.png", PlatformTest::pngBytes(2, 1, {Color::red(), Color::blue()}));
    Resources& resources = engine.resources();

    EXPECT_EQ(resources.load<TextAsset>("Data/readme")->text(), "hello");
    EXPECT_EQ(resources.load<TextAsset>("Data/panel")->text(), R"({"name": "Panel"})");
    // The same JSON file gives its text or an object built from it, depending on the type asked
    // for.
    EXPECT_EQ(resources.load<SceneObject>("Data/panel")->name(), "Panel");
    EXPECT_EQ(resources.load<SceneObject>("Data/readme"), nullptr);
    EXPECT_EQ(resources.load<Font>("Fonts/Main")->name(), "Main");
    const auto sprite = resources.load<Sprite>("Icons/dot");
    ASSERT_NE(sprite, nullptr);
    // Equal pointers: the sprite and the direct load share one texture. Its rect covers the whole
    // 2 by 1 image.
    EXPECT_EQ(sprite->texture(), resources.load<Texture2D>("Icons/dot"));
    EXPECT_EQ(sprite->rect(), (Rect{0, 0, 2, 1}));
    // Asked for the base type, a JSON file gives the object and not the text.
    EXPECT_NE(std::dynamic_pointer_cast<SceneObject>(resources.load<Object>("Data/panel")), nullptr);
    EXPECT_EQ(resources.load<Texture2D>("Icons/none"), nullptr);
}

TEST_F(ResourcesTest, BrokenFilesAreLoggedAndGiveNothing) {
    write("Icons/broken.png", "not an image");
    const EngineLogCapture capture;
    EXPECT_EQ(engine.resources().load<Texture2D>("Icons/broken"), nullptr);
    EXPECT_TRUE(capture.contains("Resource 'Icons/broken' (broken.png)"));
}

TEST_F(ResourcesTest, AddedAssetsTakePrecedenceForTheirKind) {
    write("Data/readme.txt", "file");
    const auto made = SceneObject::createTemplate("Made");
    engine.resources().add("Data/readme", made);
    EXPECT_EQ(engine.resources().load<SceneObject>("Data/readme"), made);
    // The added object hides the file only for its own kind; the text is still read from disk.
    EXPECT_EQ(engine.resources().load<TextAsset>("Data/readme")->text(), "file");
    EXPECT_THROW(engine.resources().add("../x", made), EngineException);
    EXPECT_THROW(engine.resources().add("x", nullptr), EngineException);
}

TEST_F(ResourcesTest, AsyncLoadsFinishInTheNextFrame) {
    write("Data/readme.txt", "hello");
    const auto request = engine.resources().loadAsync<TextAsset>("Data/readme");
    const auto missing = engine.resources().loadAsync<TextAsset>("Data/none");
    // Nothing is finished before the engine steps, so a caller can still wait on the request.
    EXPECT_FALSE(request->isDone());
    engine.step(0.02f);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(std::dynamic_pointer_cast<TextAsset>(request->asset())->text(), "hello");
    EXPECT_TRUE(missing->isDone());
    // A missing asset is not a failure: the request is done and its asset is null.
    EXPECT_FALSE(missing->failed());
    EXPECT_EQ(missing->asset(), nullptr);
}

}  // namespace
