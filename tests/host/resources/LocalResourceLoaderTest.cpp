/*
 * Drives the shared loader through templates, typed resources, scenes and PNG images, on files
 * that each test first writes through its fixture. An asynchronous load hands back a future, and
 * runUntilDone runs the engine until that future completes, so the tests look at it before the run
 * and read its value after. In these tests a missing item still completes as a success, with a
 * null value, a fallback picture or a log entry. Callers therefore have to look at the value, as
 * isSuccess alone does not tell them that the item was found.
 */
#include "framework/host/resources/LocalResourceLoader.h"

#include <gtest/gtest.h>

#include "platform/EngineLogCapture.h"
#include "platform/TextAsset.h"
#include "platform/web/WebLoader.h"
#include "tests/host/resources/LoaderFolder.h"
#include "tests/platform/PngBytes.h"

namespace {

using LumHost::loader::LocalResourceLoader;
using Platform::Color;
using Platform::SceneObject;

class LocalResourceLoaderTest : public HostTest::LoaderFolder {
protected:
    LocalResourceLoader& loader = LocalResourceLoader::instance();
};

TEST_F(LocalResourceLoaderTest, TemplatesAtOnceAndInALaterFrame) {
    EXPECT_EQ(loader.loadTemplate("UI/Nope"), nullptr);
    write("Resources/UI/Panel.json", R"({"name": "Panel"})");
    const auto future = loader.loadTemplateAsync("UI/Panel");
    EXPECT_FALSE(future.isCompleted());
    runUntilDone(future);
    ASSERT_TRUE(future.isSuccess());
    EXPECT_EQ(future.value(), loader.loadTemplate("UI/Panel"));
    EXPECT_EQ(future.value()->name(), "Panel");

    const auto other = loader.loadResourceAsync<Platform::Texture2D>("UI/Panel");  // not a texture
    const auto text = loader.loadResourceAsync<Platform::TextAsset>("UI/Panel");
    const auto missing = loader.loadTemplateAsync("UI/Nope");
    // Only the last request is waited for. The two before it are read without a wait of their own,
    // so this relies on them being complete once the last one is.
    runUntilDone(missing);
    EXPECT_EQ(other.value(), nullptr);
    EXPECT_EQ(text.value()->text(), R"({"name": "Panel"})");
    EXPECT_TRUE(missing.isSuccess());
    EXPECT_EQ(missing.value(), nullptr);
}

TEST_F(LocalResourceLoaderTest, SceneLoadsResolveOnceTheEngineIsDone) {
    engine.scenes().registerScene("Battle", [] { (void)SceneObject::create("BattleRoot"); });
    const auto future = loader.loadSceneAsync("Battle", Platform::LoadSceneMode::Additive);
    bool builtFirst = false;
    // The roots are searched at the moment of success, which shows that the scene was built before
    // the future resolved and not just before runUntilDone returned.
    future.onSuccess([&](const bool&) {
        for (const auto& root : engine.scene().roots()) builtFirst |= root->name() == "BattleRoot";
    });
    EXPECT_EQ(future.progress(), 0.0f);
    runUntilDone(future);
    ASSERT_TRUE(future.isSuccess());
    EXPECT_TRUE(future.value());
    EXPECT_TRUE(builtFirst);
    EXPECT_EQ(future.progress(), 1.0f);

    const Platform::EngineLogCapture capture;
    const auto unknown = loader.loadSceneAsync("Nowhere", Platform::LoadSceneMode::Additive);
    runUntilDone(unknown);
    EXPECT_TRUE(unknown.value());  // the engine's failure is only logged
    EXPECT_TRUE(capture.contains("Scene not registered: Nowhere"));
}

TEST_F(LocalResourceLoaderTest, ImagesFallBackButAlwaysDeliverATexture) {
    // The widths tell the pictures apart: 3 is this icon, 2 the new texture, and 1 the 404 picture
    // used further on.
    write("images/icon.png", PlatformTest::pngBytes(3, 1, {Color::red(), Color::red(), Color::red()}));
    const auto icon = loader.loadLocalPNG("icon.png");
    EXPECT_EQ(icon.progress(), 0.0f);
    runUntilDone(icon);
    ASSERT_TRUE(icon.isSuccess());
    EXPECT_EQ(icon.value()->width(), 3);

    const auto noFallback = loader.loadLocalPNG("missing.png");
    runUntilDone(noFallback);
    ASSERT_TRUE(noFallback.isSuccess());
    EXPECT_EQ(noFallback.value()->width(), 2);  // nothing decoded: the new 2 × 2 texture

    write("images/404.png", PlatformTest::pngBytes(1, 1, {Color::blue()}));
    // The same name gave the 2 × 2 texture above. Now that 404.png exists its blue pixel comes
    // back, so the earlier absence of a fallback was not remembered.
    const auto fallback = loader.loadLocalPNG("missing.png");
    const auto web = loader.loadWebPNG("http://127.0.0.1:9/none.png");
    const auto byUrl = loader.loadWebPNG(Platform::WebLoader::fileUrl(engine.device().readOnlyAssetsPath() / "images/icon.png"));
    runUntilDone(fallback);
    runUntilDone(web, 200);
    runUntilDone(byUrl);
    EXPECT_EQ(fallback.value()->getPixel(0, 0), Color::blue());
    ASSERT_TRUE(web.isSuccess());
    EXPECT_EQ(web.value()->getPixel(0, 0), Color::blue());
    EXPECT_EQ(byUrl.value()->width(), 3);
}

TEST_F(LocalResourceLoaderTest, ImageNamesFromDataCannotLeaveTheImagesFolder) {
    // This picture lies one level above images and is 5 × 5, hence 25 pixels. A width of 5 below
    // would mean that a name had reached it, while 1 means the 404 picture was delivered.
    write("secret.png", PlatformTest::pngBytes(5, 5, std::vector<Color>(25, Color::white())));
    write("images/404.png", PlatformTest::pngBytes(1, 1, {Color::blue()}));
    // A name with a folder in it is refused even when it would stay below images, as with
    // sub/x.png, and a backslash counts like a slash.
    for (const char* name : {"../secret.png", "sub/x.png", "..\\secret.png", ""}) {
        // A new capture for each name keeps the message of an earlier refusal from satisfying the
        // check.
        const Platform::EngineLogCapture capture;
        const auto refused = loader.loadLocalPNG(name);
        runUntilDone(refused);
        ASSERT_TRUE(refused.isSuccess()) << name;
        EXPECT_EQ(refused.value()->width(), 1) << name;
        EXPECT_TRUE(capture.contains("Refused file name from data")) << name;
    }
}

}  // namespace
