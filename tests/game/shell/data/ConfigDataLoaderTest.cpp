/*
 * Runs the table loader against a folder-backed storage and checks the order of its reads, its
 * combined progress and how one table's failure surfaces. Control goes from the loader to the
 * storage, which logs each request and can hold, replace or refuse a file by name, and the bytes
 * then land in the per-table managers. Loader and managers are shared instances, so state carries
 * over unless it is reset; the fixture does that around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/data/ConfigDataLoader.h"
#include "game/shell/data/GameTables.h"
#include "tests/game/shell/data/TablesFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Brask::Quarvel;
using GameShellTest::TableFolderStorage;
using Strings = std::vector<std::string>;
using ConfigDataLoaderTest = GameShellTest::TablesFixture;

TEST_F(ConfigDataLoaderTest, StartsEveryTableInLoadOrderOnce) {
    ConfigDataLoader& loader = ConfigDataLoader::instance();
    // With no file held back, the storage answers at once, so both futures can be inspected
    // without waiting.
    const auto first = loader.load(storage, false);
    const auto second = loader.load(storage, false);

    ASSERT_TRUE(first.isSuccess()) << messageOf(first);
    EXPECT_TRUE(first.value());
    EXPECT_TRUE(second.isSuccess());
    EXPECT_TRUE(loader.loaded());
    // This must match the request log exactly, both in order and in length, so a table added to
    // the loader needs an entry here and a new count below.
    const Strings order{"BankLevelInfo.bytes", "BankManagerInfo.bytes", "ElevatorLevelInfo.bytes",
                        "ElevatorManagerInfo.bytes", "MonsterLevelInfo.bytes", "MonsterRowInfo.bytes",
                        "TowerInfo.bytes", "TowerLevelInfo.bytes", "TowerPrestiegeInfo.bytes", "WorldInfo.bytes",
                        "GachaInfo.bytes", "BankManagerPurchaseInfo.bytes", "ElevatorManagerPurchaseInfo.bytes",
                        "IAPShopInfo.bytes", "DailyRewardInfo.bytes", "PrestigeInfo.bytes", "SpaceshipInfo.bytes",
                        "WeaponInfo.bytes", "WeaponLevelInfo.bytes", "LocalizationInfo.bytes", "ChestInfo.bytes",
                        "BundleInfo.bytes", "ExpeditionInfo.bytes", "TipsInfo.bytes", "TowerPriceInfo.bytes",
                        "AchievementInfo.bytes", "BountyMissionInfo.bytes", "DailyLimitInfo.bytes",
                        "RarityDpsInfo.bytes"};
    EXPECT_EQ(storage.requests, order);  // the second call read nothing
    EXPECT_EQ(loader.loaders().size(), 29u);
}

TEST_F(ConfigDataLoaderTest, ProgressIsTheMeanOfTheTables) {
    // Naming the key creates a pending promise in the map. That has to happen before the load
    // starts, because the storage looks for a held entry when the file is requested.
    storage.held["WorldInfo.bytes"];
    storage.held["TipsInfo.bytes"];
    const auto loading = ConfigDataLoader::instance().load(storage, false);

    EXPECT_FALSE(loading.isCompleted());
    // The two held tables count as 0 and the other 27 as 1, so the mean over 29 tables is 27/29.
    EXPECT_FLOAT_EQ(loading.progress(), 27.0f / 29.0f);
    // Reading directly from the folder bypasses the hold, so the promise is resolved with the real
    // bytes of the table.
    storage.held["WorldInfo.bytes"].resolve(storage.read("WorldInfo.bytes"));
    EXPECT_FLOAT_EQ(loading.progress(), 28.0f / 29.0f);
    storage.held["TipsInfo.bytes"].resolve(storage.read("TipsInfo.bytes"));
    ASSERT_TRUE(loading.isSuccess()) << messageOf(loading);
    EXPECT_FLOAT_EQ(loading.progress(), 1.0f);
}

TEST_F(ConfigDataLoaderTest, OneFailingTableFailsTheWholeWithItsError) {
    struct Case {
        const char* name;
        bool missing;
        const char* message;
    };
    for (const Case& c : {Case{"an absent file", true, "no file RarityDpsInfo.bytes"},
                          Case{"bytes that do not decode", false, "binary stream"}}) {
        SCOPED_TRACE(c.name);
        const LumTest::LogCapture log;  // the failure is reported on every future it reaches
        // Without this reset the second case would meet the loader and tables left by the first.
        ConfigDataLoader::resetForTests();
        TableFolderStorage broken;
        if (c.missing) {
            broken.missing.insert("RarityDpsInfo.bytes");
        } else {
            // The storage delivers these bytes as a success, so the failure arises when they are
            // decoded and not when they are read.
            broken.replaced["RarityDpsInfo.bytes"] = {0x00, 0x01, 0x02};
        }
        const auto loading = ConfigDataLoader::instance().load(broken, false);

        ASSERT_TRUE(loading.isCompleted());
        EXPECT_FALSE(loading.isSuccess());
        EXPECT_NE(messageOf(loading).find(c.message), std::string::npos) << messageOf(loading);
        // The tables that loaded stay loaded.
        EXPECT_EQ(BankLevelInfoManager::instance()->allValues().size(), 60u);
        EXPECT_TRUE(RarityDpsInfoManager::instance()->allValues().empty());
    }
}

}  // namespace
