/*
 * Checks how downloads are shared out over a fixed number of slots and a waiting queue, according
 * to their priority. The tests script answers that last several frames, start downloads, and look
 * at slots and queue before any frame is stepped. They then run frames to see that displaced,
 * shared and failed downloads end as expected. The fake transport's list of sent requests tells a
 * restarted download from a shared one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/host/cache/PersistentCacheStorage.h"
#include "tests/host/cache/CacheFixture.h"

namespace {

using LumHost::IO::CacheStorageBase;
using LumHost::IO::CacheStorageDownloadPriority;
using LumHost::IO::PersistentCacheStorage;
using Names = std::vector<std::string>;
constexpr auto kPrefetch = CacheStorageDownloadPriority::Prefetch;
constexpr auto kNow = CacheStorageDownloadPriority::RequestImmediately;

// The download scheduling, seen through a persistent cache; files a, b, c
// under https://cdn.test/b/ in version 1.
class CacheStorageBaseTest : public HostTest::CacheFixture {
protected:
    // Replaces the storage with one of another size, so call it before the first download; later
    // requests go to the new one.
    void useSlots(int slots) { storage = PersistentCacheStorage::create("cache", slots); }

    [[nodiscard]] static std::string url(const std::string& name) { return "https://cdn.test/b/" + name + ".1"; }
    auto download(const std::string& name, CacheStorageDownloadPriority priority) {
        return storage->downloadFile("https://cdn.test/b/" + name, "1", priority, std::nullopt);
    }
    // The locations in the slots ("-" for a free one) and then the pending ones.
    [[nodiscard]] Names slots() const {
        Names names;
        // A free slot is a null entry, and positions are kept, so the result shows which slot a
        // file sits in.
        for (const auto& file : storage->downloadingFiles()) names.push_back(file ? file->fullPath : "-");
        return names;
    }
    [[nodiscard]] Names pending() const {
        Names names;
        for (const auto& file : storage->pendingDownloadFiles()) names.push_back(file->fullPath);
        return names;
    }
    [[nodiscard]] std::size_t sentCount(const std::string& location) const {
        std::size_t n = 0;
        // Counts aborted requests as well, so a download that was stopped and started again counts
        // twice.
        for (const auto& sent : fake->sent()) n += sent.url == location ? 1 : 0;
        return n;
    }

    std::shared_ptr<PersistentCacheStorage> storage = PersistentCacheStorage::create("cache", 2);
};

// The prefetches a and b fill both slots. The urgent c takes slot 0 from a, which goes back to the
// queue, while b keeps slot 1.
TEST_F(CacheStorageBaseTest, AnUrgentRequestPreemptsTheFirstPrefetchWhichRestartsWithItsFuture) {
    serve(url("a"), "aaaa", 4);
    serve(url("b"), "bbbb", 4);
    serve(url("c"), "cccc", 2);
    const auto a = download("a", kPrefetch);
    const auto b = download("b", kPrefetch);
    const auto c = download("c", kNow);
    EXPECT_EQ(slots(), (Names{url("c"), url("b")}));
    EXPECT_EQ(pending(), (Names{url("a")}));

    // Waiting for a covers the others: c's 2 frames must pass before a can start over for its 4,
    // and by then b's 4 have passed too.
    runUntil(a);
    ASSERT_TRUE(a.isSuccess()) << failureOf(a);
    EXPECT_EQ(textOf(a.value()), "aaaa");
    EXPECT_TRUE(c.isSuccess() && b.isSuccess());
    // One request was aborted and one was sent on the restart, yet the future handed out at first
    // is the one that succeeds.
    EXPECT_EQ(sentCount(url("a")), 2u);
    EXPECT_TRUE(log.contains("Download file aborted: " + url("a")));
    EXPECT_EQ(slots(), (Names{"-", "-"}));
}

// Slots are examined in order, and a lower priority counts as a match just like a free slot. Slot
// 0 with the prefetch a is met before the empty slot 1, so a is queued although there was room for
// c.
TEST_F(CacheStorageBaseTest, ALowerPriorityInAnEarlierSlotIsTakenBeforeAFreeOne) {
    serve(url("a"), "a", 3);
    serve(url("c"), "c", 3);
    (void)download("a", kPrefetch);
    (void)download("c", kNow);
    EXPECT_EQ(slots(), (Names{url("c"), "-"}));
    EXPECT_EQ(pending(), (Names{url("a")}));
}

// The single slot is held by a, so p and then b wait in the order they were asked for. Raising b
// moves it past p but does not displace a, whose priority is equal.
TEST_F(CacheStorageBaseTest, AskingAgainForAWaitingFileRaisesItsPriorityAndSharesItsFuture) {
    useSlots(1);
    serve(url("a"), "a", 3);
    serve(url("b"), "b", 1);
    serve(url("p"), "p", 1);
    const auto a = download("a", kNow);
    const auto p = download("p", kPrefetch);
    const auto first = download("b", kPrefetch);
    EXPECT_EQ(pending(), (Names{url("p"), url("b")}));

    const auto second = download("b", kNow);
    EXPECT_TRUE(second == first);
    EXPECT_TRUE(log.contains("Change download priority from Prefetch to RequestImmediately: " + url("b")));
    EXPECT_EQ(pending(), (Names{url("b"), url("p")}));  // ahead of the lower one; the slot holds an equal one
    // The prefetch p is now last in line, so its completion means a and b are done as well.
    runUntil(p);
    EXPECT_TRUE(a.isSuccess() && first.isSuccess() && p.isSuccess());
}

// The more urgent second request neither restarts the running download nor sends another one.
TEST_F(CacheStorageBaseTest, ASecondRequestForARunningDownloadSharesIt) {
    serve(url("a"), "a", 3);
    const auto first = download("a", kPrefetch);
    const auto second = download("a", kNow);
    EXPECT_TRUE(second == first);
    runUntil(second);
    EXPECT_TRUE(second.isSuccess());
    EXPECT_EQ(sentCount(url("a")), 1u);
}

// With one slot, b can run only after the failure of a has released it, so b succeeding proves the
// release.
TEST_F(CacheStorageBaseTest, AFailedDownloadRejectsSavesNothingAndFreesItsSlot) {
    useSlots(1);
    serve(url("a"), "missing", 1, 404);
    serve(url("b"), "b", 1);
    const auto a = download("a", kNow);
    const auto b = download("b", kNow);
    runUntil(b);
    EXPECT_EQ(failureOf(a),
              "Download file failed: url=" + url("a") + ", responseCode=404, error=\"HTTP/1.1 404 Not Found\"");
    EXPECT_TRUE(b.isSuccess()) << failureOf(b);
    // Not even the folder for a is created by the failed download.
    EXPECT_FALSE(std::filesystem::exists(data / "cache" / "a"));
    EXPECT_EQ(readText(data / "cache" / "b" / "b.1"), "b");
}

}  // namespace
