/*
 * Tests tables that load rows from a text file through a storage and serve them by key. Each table
 * is a shared instance with one load future, which completes after the rows are read and the
 * table's completion hook has run. The tests use three kinds of storage: disk for loads that
 * finish at once, a manual one to hold a read open, and a web storage that needs frames. Because
 * the instances are shared, the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/host/storage/DiskStorage.h"
#include "framework/host/storage/WebStorage.h"
#include "tests/host/HostFixture.h"
#include "tests/host/data/TestTables.h"
#include "tests/host/storage/StorageFiles.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using HostTest::bytesOf;
using HostTest::ItemRow;
using HostTest::ItemTable;
using HostTest::LimitKind;
using HostTest::LimitRow;
using HostTest::LimitTable;
using HostTest::ManualStorage;
using HostTest::writeFile;
using LumEngine::IO::DiskStorage;
using LumEngine::IO::WebStorage;
using Lines = std::vector<std::string>;

// Fresh tables per test, over files in a storage folder of the device.
class ConfigInfoManagerTest : public HostTest::HostFixture {
protected:
    // The folder path is set first, as the body needs it. Without the resets a table already
    // loaded by an earlier test would keep its rows and its completed future.
    ConfigInfoManagerTest() : folder(engine.device().persistentDataPath() / "tables") {
        ItemTable::resetForTests();
        LimitTable::resetForTests();
        fs::create_directories(folder);
    }
    ~ConfigInfoManagerTest() override {
        ItemTable::resetForTests();
        LimitTable::resetForTests();
    }

    [[nodiscard]] std::shared_ptr<DiskStorage> storageWith(const std::string& file, const std::string& text) {
        // The file is written before the storage is created. Calls share one folder, so files from
        // earlier calls stay available.
        writeFile(folder / file, text);
        return DiskStorage::create(folder.string());
    }

    [[nodiscard]] static std::vector<ItemRow> itemsOf(const ItemTable& table) {
        std::vector<ItemRow> rows;
        // Copies the rows out of their pointers, so tests compare contents and order instead of
        // addresses.
        for (const auto& row : table.allValues()) rows.push_back(*row);
        return rows;
    }

    fs::path folder;
    LumTest::LogCapture log;
};

TEST_F(ConfigInfoManagerTest, ATableIsMadeOnceAndWaitsForItsLoad) {
    const auto table = ItemTable::instance();
    EXPECT_EQ(ItemTable::instance(), table);
    const auto future = table->loadConfigFuture();
    // Asking for the future does not start a load; it stays pending at progress 0 until loadConfig
    // is called.
    EXPECT_EQ(future, table->loadConfigFuture());
    EXPECT_FALSE(future.isCompleted());
    EXPECT_EQ(future.progress(), 0.0f);
    EXPECT_TRUE(table->allValues().empty());
    // Checked at compile time: callers get neither a changeable list nor changeable rows. The
    // expression inside decltype is not evaluated, so front() is harmless on the empty table.
    static_assert(std::is_const_v<std::remove_reference_t<decltype(table->allValues())>>);
    static_assert(std::is_const_v<std::remove_reference_t<decltype(*table->allValues().front())>>);
}

TEST_F(ConfigInfoManagerTest, RowsKeepFileOrderAndAreFoundByKey) {
    const auto storage = storageWith("ItemInfo.rows", "b;2\na;1\nc;3\n");
    const auto table = ItemTable::instance();
    const auto loaded = table->loadConfig(*storage, false);

    ASSERT_TRUE(loaded.isSuccess());
    EXPECT_TRUE(loaded.value());
    EXPECT_EQ(loaded, table->loadConfigFuture());
    // The order b, a, c is that of the file; sorting by key would give a, b, c.
    EXPECT_EQ(itemsOf(*table), (std::vector<ItemRow>{{"b", 2}, {"a", 1}, {"c", 3}}));
    EXPECT_EQ(table->get("a")->value, 1);
    EXPECT_TRUE(table->containsKey("c"));
    EXPECT_FALSE(table->containsKey("C"));  // keys compare exactly
    ItemTable::Row found;
    EXPECT_TRUE(table->tryGetValue("b", found));
    // Equal pointers: lookup and list hand out the same row object, not copies.
    EXPECT_EQ(found, table->allValues().front());
    EXPECT_EQ(table->loadCompletions, 1);
    EXPECT_TRUE(log.errors().empty());
}

// Of the five rows, a;1 and b;4 are kept. The rows a;2 and a;5 repeat a key and -;3 counts as
// having none, which gives three errors in file order. Bad rows do not fail the load.
TEST_F(ConfigInfoManagerTest, RepeatedAndMissingKeysAreDroppedAndLogged) {
    const auto storage = storageWith("ItemInfo.rows", "a;1\na;2\n-;3\nb;4\na;5\n");
    const auto table = ItemTable::instance();
    EXPECT_TRUE(table->loadConfig(*storage, false).isSuccess());

    EXPECT_EQ(itemsOf(*table), (std::vector<ItemRow>{{"a", 1}, {"b", 4}}));
    EXPECT_EQ(table->get("a")->value, 1);  // the first row of a key wins
    EXPECT_EQ(log.errors(), (Lines{"Exception at data with key: a", "Exception at data with key: ",
                                   "Exception at data with key: a"}));
    EXPECT_EQ(log.exceptions().size(), 3u);
}

// A miss is logged once and gives no row, never a default the caller could take for data.
TEST_F(ConfigInfoManagerTest, AMissingKeyLogsAndGivesNoRow) {
    const auto items = ItemTable::instance();
    const auto limits = LimitTable::instance();
    EXPECT_TRUE(items->loadConfig(*storageWith("ItemInfo.rows", "a;1\n"), false).isSuccess());
    EXPECT_TRUE(limits->loadConfig(*storageWith("LimitInfo.rows", "0;5\n1;7\n"), false).isSuccess());
    // The file's keys are the numeric enum values, so 1;7 is the Weekly row. Value 2, Monthly, has
    // no row here.
    EXPECT_EQ(limits->get(LimitKind::Weekly)->cap, 7);

    EXPECT_EQ(items->get("zz"), nullptr);
    EXPECT_EQ(limits->get(LimitKind::Monthly), nullptr);
    // The value 9 has no enumerator, so the log shows the number, where Monthly is logged by name.
    EXPECT_EQ(limits->get(static_cast<LimitKind>(9)), nullptr);
    EXPECT_EQ(log.errors(), (Lines{"HostTest.ItemInfoManager Key: zz not found.",
                                   "HostTest.LimitInfoManager Key: Monthly not found.",
                                   "HostTest.LimitInfoManager Key: 9 not found."}));

    // Clears the errors from the failed get calls, so the final check sees just what the calls
    // below log. tryGetValue and containsKey treat a miss as a normal answer and stay silent.
    log.clear();
    ItemTable::Row item;
    LimitTable::Row limit;
    EXPECT_FALSE(items->tryGetValue("zz", item));
    EXPECT_FALSE(limits->tryGetValue(LimitKind::Monthly, limit));
    EXPECT_FALSE(limits->containsKey(LimitKind::Monthly));
    EXPECT_EQ(item, nullptr);
    EXPECT_TRUE(log.entries().empty());
}

// The manual storage leaves its read pending until the test resolves it, so the state between
// start and completion can be examined.
TEST_F(ConfigInfoManagerTest, ProgressFollowsTheLoaderUntilComplete) {
    ManualStorage storage;
    const auto table = LimitTable::instance();
    const auto loading = table->loadConfig(storage, true);
    EXPECT_EQ(storage.requests, Lines{"LimitInfo.rows"});
    EXPECT_EQ(table->lineLoader().buildCalls, 1);

    // The table invents no progress of its own: the 0.25 reported by the pending read comes
    // through both futures.
    storage.pending.setProgressFn([] { return 0.25f; });
    EXPECT_EQ(loading.progress(), 0.25f);
    EXPECT_EQ(table->loadConfigFuture().progress(), 0.25f);
    EXPECT_EQ(table->loadCompletions, 0);

    storage.pending.resolve(bytesOf(""));
    ASSERT_TRUE(loading.isSuccess());  // no rows still completes, after onLoadComplete
    EXPECT_EQ(table->loadCompletions, 1);
    EXPECT_EQ(loading.progress(), 1.0f);
    EXPECT_TRUE(table->allValues().empty());
}

// Two loads are started before the read ends and a third after it. The file is read once, but the
// completion hook runs for each call, so it has to cope with being run again over the same rows.
TEST_F(ConfigInfoManagerTest, EveryFurtherLoadRunsOnLoadCompleteAgainOverOneRead) {
    ManualStorage storage;
    const auto table = LimitTable::instance();
    const auto first = table->loadConfig(storage, false);
    const auto second = table->loadConfig(storage, false);
    EXPECT_EQ(first, second);
    EXPECT_EQ(table->loadCompletions, 0);

    storage.pending.resolve(bytesOf("2;1\n"));
    // Both waiting calls run their hook when the one read resolves, which takes the count from 0
    // to 2.
    EXPECT_EQ(table->loadCompletions, 2);
    // The rows are already there, so the hook runs within this call. The row count below stays at
    // 1, so nothing is parsed into the table twice.
    static_cast<void>(table->loadConfig(storage, false));
    EXPECT_EQ(table->loadCompletions, 3);
    EXPECT_EQ(storage.requests.size(), 1u);
    EXPECT_EQ(table->allValues().size(), 1u);
}

TEST_F(ConfigInfoManagerTest, AFailedLoaderFailsTheTableWithoutOnLoadComplete) {
    const auto storage = DiskStorage::create(folder.string());  // holds no ItemInfo.rows
    const auto table = ItemTable::instance();
    const auto loaded = table->loadConfig(*storage, false);
    ASSERT_TRUE(loaded.isFailure());
    // The storage's error reaches the table's future and still names the file that could not be
    // read.
    EXPECT_NE(LumEngine::exceptionMessage(loaded.exception()).find("ItemInfo.rows"), std::string::npos);
    EXPECT_EQ(table->loadCompletions, 0);
}

TEST_F(ConfigInfoManagerTest, AThrowingOnLoadCompleteFailsTheTableWithItsError) {
    const auto storage = storageWith("ItemInfo.rows", "a;1\n");
    const auto table = ItemTable::instance();
    // Makes the hook throw after the rows have been read. The exception does not escape from
    // loadConfig but becomes the failure of the future, with type and message kept.
    table->failOnLoadComplete = true;
    const auto loaded = table->loadConfig(*storage, false);
    ASSERT_TRUE(loaded.isFailure());
    EXPECT_THROW(std::rethrow_exception(loaded.exception()), LumEngine::InvalidOperationException);
    EXPECT_EQ(LumEngine::exceptionMessage(loaded.exception()), "derived index broke");
    // The row read before the hook threw stays in the table, so a failed load does not mean an
    // empty table. Check the future, not the rows.
    EXPECT_EQ(table->allValues().size(), 1u);
}

// The start-up road: every table loads from the read-only assets over frames.
TEST_F(ConfigInfoManagerTest, TablesLoadThroughAWebStorageOverFrames) {
    const auto assets = engine.device().readOnlyAssetsPath() / "ConfigData";
    writeFile(assets / "ItemInfo.rows", "x;10\ny;20\n");
    writeFile(assets / "LimitInfo.rows", "2;30\n");
    const auto storage = WebStorage::create(assets.string());

    // Both loads are started before any frame runs, and neither blocks the other.
    const auto items = ItemTable::instance()->loadConfig(*storage, false);
    const auto limits = LimitTable::instance()->loadConfig(*storage, false);
    EXPECT_FALSE(items.isCompleted());
    EXPECT_FALSE(limits.isCompleted());
    EXPECT_TRUE(ItemTable::instance()->allValues().empty());

    // One frame is enough to finish both reads.
    engine.step(Platform::Engine::kDefaultFrameTime);
    ASSERT_TRUE(items.isSuccess());
    ASSERT_TRUE(limits.isSuccess());
    EXPECT_EQ(ItemTable::instance()->get("y")->value, 20);
    // Compares row contents: the key 2 in the file has become LimitKind::Monthly.
    EXPECT_EQ(*LimitTable::instance()->get(LimitKind::Monthly), (LimitRow{LimitKind::Monthly, 30}));
}

}  // namespace
