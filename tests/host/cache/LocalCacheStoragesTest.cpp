/*
 * Exercises two storages that read bundles from local folders by full path and do not download
 * them. One reads the read-only assets over frames, the other reads a writable folder and has its
 * answer ready at once. In both, a missing file shows up as a failed inner file future, so the
 * status alone does not prove that a file exists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "framework/host/cache/LocalPersistentCacheStorage.h"
#include "framework/host/cache/LocalWebPersistentCacheStorage.h"
#include "tests/host/cache/CacheFixture.h"

namespace {

using LumEngine::IO::CacheStatus;
using LumHost::IO::LocalPersistentCacheStorage;
using LumHost::IO::LocalWebPersistentCacheStorage;

class LocalWebPersistentCacheStorageTest : public HostTest::CacheFixture {};

TEST_F(LocalWebPersistentCacheStorageTest, ReportsEveryFileAvailableAndReadsTheExactPath) {
    const auto folder = engine.device().readOnlyAssetsPath() / "AssetBundles";
    writeText(folder / "main", "bundle");
    const auto storage = LocalWebPersistentCacheStorage::create(folder.string());
    EXPECT_FALSE(storage->cacheFull());

    // The outer future is complete immediately, while the bytes arrive later through the inner
    // file future, which needs frames. The version has no effect on the path read.
    const auto present = storage->getFile((folder / "main").string(), "ignored", std::nullopt);
    ASSERT_TRUE(present.isSuccess());
    EXPECT_EQ(present.value().status, CacheStatus::Available);
    runUntil(present.value().file);
    EXPECT_EQ(textOf(present.value().file.value()), "bundle");

    // A missing file still reports Available; the failure appears once the read has run.
    const auto missing = storage->getFile((folder / "other").string(), "", std::nullopt);
    EXPECT_EQ(missing.value().status, CacheStatus::Available);
    runUntil(missing.value().file);
    EXPECT_TRUE(missing.value().file.isFailure());
}

class LocalPersistentCacheStorageTest : public HostTest::CacheFixture {};

TEST_F(LocalPersistentCacheStorageTest, ReadsRecordedFilesAtTheirExactPath) {
    writeText(data / "local" / "main", "bundle");
    const auto storage = LocalPersistentCacheStorage::create((data / "local").string());
    const auto present = storage->getFile((data / "local" / "main").string(), "7", std::nullopt);
    EXPECT_EQ(present.value().status, CacheStatus::Available);
    // No frames are stepped here: the inner future already holds its bytes.
    EXPECT_EQ(textOf(present.value().file.value()), "bundle");
    // The bare name fails although the folder holds a file called main, because names are not
    // resolved against the storage's folder.
    EXPECT_TRUE(storage->getFile("main", "", std::nullopt).value().file.isFailure());
}

}  // namespace
