/*
 * Checks the simulated device of an engine: its data folders, which come and go with the engine,
 * and its screen and language settings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/Engine.h"
#include "platform/EngineException.h"

namespace {

using namespace Platform;

TEST(DeviceTest, FoldersAreFreshPerEngineAndRemovedWithIt) {
    // Declared outside the block so that the path can still be checked once the engine is gone.
    std::filesystem::path persistent;
    std::filesystem::path assets;
    {
        Engine engine;
        persistent = engine.device().persistentDataPath();
        assets = engine.device().readOnlyAssetsPath();
        EXPECT_TRUE(std::filesystem::is_directory(persistent));
        EXPECT_TRUE(std::filesystem::is_directory(assets));
        EXPECT_NE(persistent, assets);
        engine.device().setReadOnlyAssetsPath("/opt/assets");
        // An assigned path is returned as it is.
        EXPECT_EQ(engine.device().readOnlyAssetsPath(), "/opt/assets");
    }
    EXPECT_FALSE(std::filesystem::exists(persistent));
    Engine next;
    // A later engine gets a new folder, so saved data does not carry over from one engine to the
    // next.
    EXPECT_NE(next.device().persistentDataPath(), persistent);
}

TEST(DeviceTest, ScreenAndLanguageAreSettable) {
    Engine engine;
    Screen& screen = engine.device().screen();
    screen.setSafeArea({0.0f, 80.0f, 1080.0f, 1760.0f});
    EXPECT_EQ(screen.safeArea(), (Rect{0.0f, 80.0f, 1080.0f, 1760.0f}));
    screen.setResolution(720, 1280);
    // A new resolution replaces the safe area set above with the full screen.
    EXPECT_EQ(screen.safeArea(), (Rect{0.0f, 0.0f, 720.0f, 1280.0f}));
    // Zero width is refused.
    EXPECT_THROW(screen.setResolution(0, 1280), EngineException);
    screen.setSleepTimeout(Screen::kNeverSleep);
    EXPECT_EQ(screen.sleepTimeout(), -1);

    EXPECT_EQ(engine.device().systemLanguage(), SystemLanguage::English);
    engine.device().setSystemLanguage(SystemLanguage::ChineseTraditional);
    // Pins the numeric value too, so renumbering the enum is noticed.
    EXPECT_EQ(static_cast<int>(engine.device().systemLanguage()), 41);
    EXPECT_EQ(engine.targetFrameRate(), -1);
}

}  // namespace
