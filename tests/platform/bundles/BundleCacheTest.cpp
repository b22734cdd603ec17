/*
 * Stores bundle bytes by name and hash in a cache below the engine device's data folder, then
 * checks the cache's answers against the files on disk. A version is a file named by its hash
 * inside a folder named after the bundle, and listing or clearing must leave foreign files there
 * alone. Bad names and invalid hashes must be refused before anything is written.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/EngineException.h"
#include "platform/bundles/BundleCache.h"
#include "platform/bundles/Hash128.h"

namespace {

namespace fs = std::filesystem;
using Platform::BundleCache;
using Platform::EngineException;
using Platform::Hash128;
using Bytes = std::vector<std::uint8_t>;
using Hashes = std::vector<Hash128>;

class BundleCacheTest : public ::testing::Test {
protected:
    Platform::Engine engine;
    // Has to be declared after engine, as members are initialised in that order and this one needs
    // the device.
    BundleCache cache = BundleCache::of(engine.device());
    const Hash128 v1{0, 1};
    const Hash128 v2{0, 2};
    const Hash128 v3{0, 3};
};

TEST_F(BundleCacheTest, KeepsVersionsNewestFirstUnderTheDevicesFolder) {
    EXPECT_EQ(cache.root(), engine.device().persistentDataPath() / "BundleCache");
    EXPECT_TRUE(cache.getCachedVersions("main").empty());
    EXPECT_FALSE(cache.load("main", v1));

    // Stored in the order 2, 1, 3, which is neither rising nor falling by hash, so the expected
    // v3, v1, v2 can only come from the order of storing.
    cache.store("main", v2, Bytes{2});
    cache.store("main", v1, Bytes{1});
    cache.store("main", v3, Bytes{3});
    EXPECT_EQ(cache.getCachedVersions("main"), (Hashes{v3, v1, v2}));
    EXPECT_TRUE(cache.isVersionCached("main", v1));
    EXPECT_FALSE(cache.isVersionCached("other", v1));
    EXPECT_EQ(cache.load("main", v1), Bytes{1});
    EXPECT_TRUE(fs::is_regular_file(cache.root() / "main" / v1.toString()));

    EXPECT_TRUE(cache.clearOtherCachedVersions("main", v1));
    EXPECT_EQ(cache.getCachedVersions("main"), (Hashes{v1}));
    // False now, because the call before left no other version to remove.
    EXPECT_FALSE(cache.clearOtherCachedVersions("main", v1));
    EXPECT_TRUE(cache.clearAllCachedVersions("main"));
    EXPECT_TRUE(cache.getCachedVersions("main").empty());
}

TEST_F(BundleCacheTest, TouchesNothingButItsOwnVersionFiles) {
    const fs::path folder = cache.root() / "main";
    fs::create_directories(folder / "sub");
    std::ofstream(folder / "notes.txt") << "keep";
    // This file has a valid version name but lies one level too deep, so it must not be listed or
    // removed.
    std::ofstream(folder / "sub" / v2.toString()) << "keep";
    cache.store("main", v1, Bytes{1});

    EXPECT_EQ(cache.getCachedVersions("main"), (Hashes{v1}));
    EXPECT_TRUE(cache.clearAllCachedVersions("main"));
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));
    EXPECT_TRUE(fs::exists(folder / "sub" / v2.toString()));
    // No file with the .part suffix may remain next to the version once it is stored.
    EXPECT_FALSE(fs::exists(folder / (v1.toString() + ".part")));
}

TEST_F(BundleCacheTest, RefusesNamesThatLeaveItsFolderAndInvalidHashes) {
    // The names become folder names below the root, so separators of either kind, a colon, a
    // leading dot and the empty name are refused.
    for (const char* name : {"", ".", "..", "../main", "a/b", "a\\b", ".hidden", "c:x"}) {
        EXPECT_FALSE(BundleCache::isValidBundleName(name)) << name;
        EXPECT_THROW((void)cache.getCachedVersions(name), EngineException) << name;
        EXPECT_THROW(cache.store(name, v1, Bytes{1}), EngineException) << name;
        EXPECT_THROW((void)cache.clearAllCachedVersions(name), EngineException) << name;
    }
    EXPECT_THROW(cache.store("main", Hash128(), Bytes{1}), EngineException);
    EXPECT_TRUE(BundleCache::isValidBundleName("scene_battle.v2"));
    // None of the refused calls may have created even the root folder.
    EXPECT_FALSE(fs::exists(cache.root()));
}

}  // namespace
