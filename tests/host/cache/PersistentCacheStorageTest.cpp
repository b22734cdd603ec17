/*
 * Tests a download cache that keeps files on disk, one folder per file name and one version in
 * each folder. A request is answered from disk when the wanted version is there and passes its
 * checksum, and otherwise downloaded and stored. The status describes the cache as it was before
 * the request: nothing there, something unusable there, or a hit. Paths that would lead outside
 * the cache are refused before anything is requested or written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/host/cache/PersistentCacheStorage.h"
#include "platform/bundles/Crc32.h"
#include "tests/host/cache/CacheFixture.h"

namespace {

namespace fs = std::filesystem;
using LumEngine::IO::CacheStatus;
using LumEngine::IO::GetResult;
using LumHost::IO::PersistentCacheStorage;

constexpr const char* kBase = "https://cdn.test/bundles/";

class PersistentCacheStorageTest : public HostTest::CacheFixture {
protected:
    // The completed answer of getFile, its file awaited.
    GetResult get(const std::string& name, const std::string& version, std::optional<std::uint32_t> crc = std::nullopt) {
        // The outer result carries the status and is complete at once; the inner file future may
        // need frames for a download. A failed inner future is left for the caller to check.
        const auto result = storage->getFile(kBase + name, version, crc);
        EXPECT_TRUE(result.isSuccess()) << failureOf(result);
        runUntil(result.value().file);
        return result.value();
    }

    [[nodiscard]] static std::uint32_t crcOf(const std::string& text) { return Platform::crc32Of(bytesOf(text)); }

    std::shared_ptr<PersistentCacheStorage> storage = PersistentCacheStorage::create("cache", 2);
    const fs::path root = data / "cache";
};

// For name a.b.c and version v the file is a.b.c/a.b.c.v. The dots in the name matter: cutting at
// the first or last one would give the wrong folder.
TEST_F(PersistentCacheStorageTest, KeepsOneVersionPerFileInAFolderNamedByItsWholeName) {
    serve(std::string(kBase) + "a.b.c.v", "first");
    serve(std::string(kBase) + "a.b.c.w", "second");
    // An unrelated file makes the folder exist before the first request, which turns the status
    // from Unavailable into OutDated.
    writeText(root / "a.b.c" / "notes.txt", "not a version");

    const GetResult fresh = get("a.b.c", "v");
    EXPECT_EQ(fresh.status, CacheStatus::OutDated);  // the folder exists already
    EXPECT_EQ(textOf(fresh.file.value()), "first");
    EXPECT_EQ(readText(root / "a.b.c" / "a.b.c.v"), "first");

    const GetResult cached = get("a.b.c", "v");
    EXPECT_EQ(cached.status, CacheStatus::Available);
    EXPECT_EQ(textOf(cached.file.value()), "first");
    // Still one request after two reads, so the second came from disk.
    EXPECT_EQ(fake->sent().size(), 1u);
    EXPECT_TRUE(log.contains("Load file from cache: " + (root / "a.b.c" / "a.b.c.v").string()));

    // Storing version w removes version v of the same file but leaves notes.txt alone, so cleaning
    // up must not empty the whole folder.
    EXPECT_EQ(get("a.b.c", "w").status, CacheStatus::OutDated);
    EXPECT_FALSE(fs::exists(root / "a.b.c" / "a.b.c.v"));
    EXPECT_EQ(readText(root / "a.b.c" / "a.b.c.w"), "second");
    EXPECT_TRUE(fs::exists(root / "a.b.c" / "notes.txt"));
    for (const auto& entry : fs::directory_iterator(root / "a.b.c"))
        EXPECT_FALSE(entry.path().filename().string().ends_with(".part"));  // no temporary file left
}

// Since a folder keeps one version, main.manifest.1 inside the folder of main could be taken for
// another version of it and push the bundle out. The last check shows that main is still cached
// after its manifest was stored.
TEST_F(PersistentCacheStorageTest, ABundleAndItsManifestDoNotShareAFolder) {
    serve(std::string(kBase) + "main.1", "bundle");
    serve(std::string(kBase) + "main.manifest.1", "manifest");
    EXPECT_EQ(get("main", "1").status, CacheStatus::Unavailable);
    (void)get("main.manifest", "1");
    EXPECT_EQ(readText(root / "main" / "main.1"), "bundle");
    EXPECT_EQ(readText(root / "main.manifest" / "main.manifest.1"), "manifest");
    EXPECT_EQ(get("main", "1").status, CacheStatus::Available);
}

// The served text is "tampered" but the expected checksum is that of "genuine", so the download
// completes and is then rejected.
TEST_F(PersistentCacheStorageTest, BytesThatMissTheirCrcFailAndAreNeverCached) {
    serve(std::string(kBase) + "main.1", "tampered");
    const GetResult bad = get("main", "1", crcOf("genuine"));
    EXPECT_NE(failureOf(bad.file).find("Download file failed: url=https://cdn.test/bundles/main.1, CRC"),
              std::string::npos)
        << failureOf(bad.file);
    EXPECT_FALSE(fs::exists(root / "main" / "main.1"));
    // The rejected download has also given its slot back.
    EXPECT_TRUE(storage->downloadingFiles()[0] == nullptr);

    serve(std::string(kBase) + "main.2", "genuine");
    EXPECT_EQ(textOf(get("main", "2", crcOf("genuine")).file.value()), "genuine");
    // A cached copy that went bad since is fetched again.
    writeText(root / "main" / "main.2", "rotten");
    // The checksum is verified on cached files too. The spoiled copy counts as OutDated, is
    // downloaded again and overwritten with the good bytes.
    const GetResult again = get("main", "2", crcOf("genuine"));
    EXPECT_EQ(again.status, CacheStatus::OutDated);
    EXPECT_EQ(textOf(again.file.value()), "genuine");
    EXPECT_EQ(readText(root / "main" / "main.2"), "genuine");
}

// The cases cover parent steps and absolute paths, names ending in a slash, and versions that
// contain a separator, as the version becomes part of the file name.
TEST_F(PersistentCacheStorageTest, RefusesPathsThatLeaveTheCache) {
    for (const auto& [path, version] : std::vector<std::pair<std::string, std::string>>{
             {"../escape", "1"}, {"/etc/passwd", "1"}, {"bundles/", "1"}, {"bundles/..", ""}, {"main", "../1"},
             {"main", "a/b"}, {"", "1"}}) {
        const auto result = storage->getFile(path, version, std::nullopt);
        ASSERT_TRUE(result.isFailure()) << path << " " << version;
        // A bad path does not throw from getFile; the exception travels in the failed future. The
        // factory below has no future to return, so it throws directly.
        EXPECT_THROW(std::rethrow_exception(result.exception()), LumEngine::InvalidArgumentException);
    }
    EXPECT_TRUE(fake->sent().empty());
    // The cache folder does not exist yet either, so creating the storage does not make it and
    // neither does a refused request.
    EXPECT_FALSE(fs::exists(root));
    EXPECT_THROW((void)PersistentCacheStorage::create("../up", 1), LumEngine::InvalidArgumentException);
}

TEST_F(PersistentCacheStorageTest, WithoutAFolderNameTheCacheStillHasItsOwnFolder) {
    const auto unnamed = PersistentCacheStorage::create("", 1);
    EXPECT_EQ(unnamed->getCacheFullPath(), (data / "DownloadCache").string());
    EXPECT_EQ(unnamed->getWebFullPath("a/b", ""), "a/b");
    // The last part of the location names both folder and file, so a/b lands in b/b and the
    // leading a is dropped. Locations that share a last part therefore share a folder.
    EXPECT_EQ(unnamed->getFileFullPath("a/b", ""), (data / "DownloadCache" / "b" / "b").string());
}

TEST_F(PersistentCacheStorageTest, PrefetchesOnlyWhatIsNotCachedAndReadErrorsFail) {
    serve(std::string(kBase) + "main.1", "bundle");
    storage->prefetch(std::string(kBase) + "main", "1", std::nullopt);
    // prefetch returns no future to wait on, so a fixed number of frames is stepped, more than the
    // single frame the answer takes.
    for (int i = 0; i < 5; ++i) engine.step(Platform::Engine::kDefaultFrameTime);
    EXPECT_EQ(readText(root / "main" / "main.1"), "bundle");
    // The file is on disk by now, so the request count stays at one.
    storage->prefetch(std::string(kBase) + "main", "1", std::nullopt);
    EXPECT_EQ(fake->sent().size(), 1u);
    // readFile reports a missing file by throwing, not through a future.
    EXPECT_THROW((void)PersistentCacheStorage::readFile((root / "nothing").string()), LumEngine::LumException);
}

}  // namespace
