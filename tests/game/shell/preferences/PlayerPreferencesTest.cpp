#include <gtest/gtest.h>

#include <filesystem>

#include "game/shell/preferences/PlayerPreferences.h"
#include "platform/Engine.h"

namespace {

using Brask::Quarvel::PlayerPreferences;

class PlayerPreferencesTest : public ::testing::Test {
protected:
    PlayerPreferencesTest() { PlayerPreferences::resetForTests(); }
    ~PlayerPreferencesTest() override { PlayerPreferences::resetForTests(); }

    Platform::Preferences& device() { return engine.device().preferences(); }
    // Each save writes the file anew; removing it shows whether the next
    // call wrote again.
    [[nodiscard]] bool fileWritten() {
        const bool written = std::filesystem::exists(device().filePath());
        std::filesystem::remove(device().filePath());
        return written;
    }

    Platform::Engine engine;
};

TEST_F(PlayerPreferencesTest, NumberStyleDefaultsToLettersAndIsReadOnce) {
    EXPECT_TRUE(PlayerPreferences::BigIntAB());
    // Cached: a later change on the device is not seen during the run.
    device().setInt(PlayerPreferences::OPTION_BIGINTAB, -1);
    EXPECT_TRUE(PlayerPreferences::BigIntAB());
    PlayerPreferences::resetForTests();
    EXPECT_FALSE(PlayerPreferences::BigIntAB());
}

TEST_F(PlayerPreferencesTest, StoredZeroIsScientificAndReadEveryTime) {
    device().setInt(PlayerPreferences::OPTION_BIGINTAB, 0);
    EXPECT_FALSE(PlayerPreferences::BigIntAB());
    device().setInt(PlayerPreferences::OPTION_BIGINTAB, 5);
    EXPECT_TRUE(PlayerPreferences::BigIntAB());
}

TEST_F(PlayerPreferencesTest, SettingWritesAndSavesOnlyOnAChange) {
    PlayerPreferences::setBigIntAB(true);  // nothing read yet: counts as a change
    EXPECT_TRUE(fileWritten());
    EXPECT_EQ(device().getInt(PlayerPreferences::OPTION_BIGINTAB), 1);
    PlayerPreferences::setBigIntAB(true);
    EXPECT_FALSE(fileWritten());

    PlayerPreferences::setBigIntAB(false);
    EXPECT_TRUE(fileWritten());
    EXPECT_EQ(device().getInt(PlayerPreferences::OPTION_BIGINTAB), -1);
    EXPECT_FALSE(device().hasUnsavedChanges());
    EXPECT_FALSE(PlayerPreferences::BigIntAB());
    PlayerPreferences::setBigIntAB(false);
    EXPECT_FALSE(fileWritten());

    // A style read from the device counts as the current one too.
    PlayerPreferences::resetForTests();
    EXPECT_FALSE(PlayerPreferences::BigIntAB());
    PlayerPreferences::setBigIntAB(false);
    EXPECT_FALSE(fileWritten());
}

}  // namespace
