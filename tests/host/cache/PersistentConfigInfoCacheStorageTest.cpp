/*
 * Tests a download cache bound to a web root that can also be used as an ordinary asset storage.
 * Callers pass paths relative to the root, and reading content downloads what is missing and
 * leaves it cached.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/foundation/LumException.h"
#include "framework/host/cache/PersistentConfigInfoCacheStorage.h"
#include "tests/host/cache/CacheFixture.h"

namespace {

using LumHost::IO::PersistentConfigInfoCacheStorage;

class PersistentConfigInfoCacheStorageTest : public HostTest::CacheFixture {
protected:
    std::shared_ptr<PersistentConfigInfoCacheStorage> storage =
        PersistentConfigInfoCacheStorage::create("config", "https://cfg.test/");
};

TEST_F(PersistentConfigInfoCacheStorageTest, DownloadsBelowItsRootAndServesAsAnAssetStorage) {
    // The path is put behind the root and the version after a dot, giving tables/towers.bytes.3.
    EXPECT_EQ(storage->getWebFullPath("tables/towers.bytes", "3"), "https://cfg.test/tables/towers.bytes.3");
    EXPECT_EQ(storage->downloadingFiles().size(), 4u);
    serve("https://cfg.test/tables/towers.bytes.3", "rows");
    // exists looks at the cache and does not download, so it turns true only after getContent has
    // completed.
    EXPECT_FALSE(storage->exists("tables/towers.bytes", "3"));

    const auto content = storage->getContent("tables/towers.bytes", "3");
    runUntil(content);
    ASSERT_TRUE(content.isSuccess()) << failureOf(content);
    EXPECT_EQ(textOf(content.value()), "rows");
    EXPECT_TRUE(storage->exists("tables/towers.bytes", "3"));
    // Bad paths are answered differently: exists says false, while getContent returns a failed
    // future. Adding content is not supported and throws.
    EXPECT_FALSE(storage->exists("../towers.bytes", "3"));
    EXPECT_THROW(storage->addContent("a", "", bytesOf("x"), 0, 1, true), LumEngine::NotSupportedException);

    const auto refused = storage->getContent("/abs", "3");
    EXPECT_TRUE(refused.isFailure());
}

}  // namespace
