/*
 * Sets preferences through one engine, replaces it by another on the same folder and checks what
 * is still there. Values last after save() or quit(), but not when the engine is merely dropped.
 * Each test works in a temporary folder of its own, which is removed before and after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/EngineLogCapture.h"

namespace {

using namespace Platform;

class PreferencesTest : public ::testing::Test {
protected:
    // The test's name in the path keeps tests of one run apart. The same seed can come up again,
    // so leftovers of an earlier run are cleared before the engine starts.
    PreferencesTest() {
        folder = std::filesystem::temp_directory_path() /
                 ("tolvenar-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        startEngine();
    }
    ~PreferencesTest() override {
        // The engine goes first, so that none is alive on a folder already removed.
        engine.reset();
        std::filesystem::remove_all(folder);
    }

    // A new engine (a relaunch of the app) on the same persistent folder.
    void startEngine() {
        // Drops the old engine without quit(), so whatever was not saved is lost, as in an app
        // that gets killed.
        engine.reset();
        engine.emplace();
        engine->device().setPersistentDataPath(folder);
    }
    // Asks the current engine each time; a reference kept across startEngine() would dangle.
    Preferences& prefs() { return engine->device().preferences(); }

    std::filesystem::path folder;
    std::optional<Engine> engine;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossASave) {
    prefs().setString("language", "fr");
    prefs().setInt("Option_PowerSave", 10);
    prefs().setFloat("soundOn", 0.1f);
    prefs().setInt("removed", 1);
    prefs().deleteKey("removed");
    EXPECT_EQ(prefs().getInt("language", -1), -1);  // another type reads as the default
    EXPECT_EQ(prefs().getFloat("Option_PowerSave", 2.5f), 2.5f);
    prefs().save();
    EXPECT_TRUE(std::filesystem::exists(folder / "preferences.json"));

    startEngine();
    EXPECT_EQ(prefs().getString("language"), "fr");
    EXPECT_EQ(prefs().getInt("Option_PowerSave"), 10);
    // Compared exactly: 0.1f has to come back from the file as the same float.
    EXPECT_EQ(prefs().getFloat("soundOn"), 0.1f);
    EXPECT_FALSE(prefs().hasKey("removed"));
    EXPECT_EQ(prefs().getString("missing", "fallback"), "fallback");
    EXPECT_FALSE(prefs().hasUnsavedChanges());

    // Takes effect at once in memory, with no save needed.
    prefs().deleteAll();
    EXPECT_FALSE(prefs().hasKey("language"));
}

TEST_F(PreferencesTest, UnsavedValuesAreLostWithoutSaveOrQuit) {
    prefs().setInt("linkToCloud", 1);
    startEngine();
    EXPECT_FALSE(prefs().hasKey("linkToCloud"));
    prefs().setInt("linkToCloud", 1);
    // No save() here: quitting alone has to write the value.
    engine->quit();
    startEngine();
    EXPECT_EQ(prefs().getInt("linkToCloud"), 1);
}

TEST_F(PreferencesTest, AnUnreadableFileStartsEmptyWithAWarning) {
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the preferences are read. The engine is already running by then: the file is read on first
    // use, inside the capture, which is how the warning gets caught.
    std::ofstream(folder / "preferences.json") << "{ not json";
    const EngineLogCapture capture;
    EXPECT_FALSE(prefs().hasKey("language"));
    ASSERT_EQ(capture.warnings().size(), 1u);
    EXPECT_NE(capture.warnings().front().find("Preferences file is unreadable"), std::string::npos);
    prefs().setString("language", "de");
    // Saving must replace the broken file, or the next engine would start empty again.
    prefs().save();
    startEngine();
    EXPECT_EQ(prefs().getString("language"), "de");
}

}  // namespace
