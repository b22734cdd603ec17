/*
 * Runs config tables through a whole load and checks the rows, the returned future and the logs.
 * Bytes come from a storage, are decoded into a row list, and each row is added under its key
 * before onLoadComplete runs and the future succeeds. Storage and decoding errors, or a null row,
 * fail the future instead. Tables are shared instances that load once, so they must be reset
 * before a test or a loop case can load again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/host/data/ExcelDataLoader.h"
#include "framework/host/storage/WebStorage.h"
#include "platform/EngineLogCapture.h"
#include "platform/serialization/BinarySerializer.h"
#include "platform/serialization/SerializationError.h"
#include "tests/host/HostFixture.h"
#include "tests/host/data/FixtureTables.h"
#include "tests/host/data/TestTables.h"
#include "tests/support/LogCapture.h"

namespace Fixture {

// A row class that names NestedRow but holds its level as text.
struct TextLevelRow {
    std::optional<std::string> level;
    std::optional<std::string> label;
};
// Registered under NestedRow's name, so its bytes pass as the class NestedTable expects and the
// mismatch shows only at the level member, which is text instead of a number.
LUM_RECORD(TextLevelRow, "Fixture.NestedRow", kLibrary, level, label)

}  // namespace Fixture

namespace {

namespace fs = std::filesystem;
using Fixture::BasicRow;
using Fixture::NestedRow;
using HostTest::BasicTable;
using HostTest::MemoryStorage;
using HostTest::NestedTable;
using HostTest::TipTable;
using LumEngine::IO::Bytes;
using Platform::BinarySerializer;
using Lines = std::vector<std::string>;

class ExcelConfigInfoManagerTest : public HostTest::HostFixture {
protected:
    ExcelConfigInfoManagerTest() { resetTables(); }
    // This body runs before the members and the HostFixture base are destroyed, so the tables are
    // reset while the storage and the engine still exist.
    ~ExcelConfigInfoManagerTest() override { resetTables(); }

    static void resetTables() {
        BasicTable::resetForTests();
        NestedTable::resetForTests();
        TipTable::resetForTests();
    }

    [[nodiscard]] static std::vector<std::int32_t> levelsOf(const NestedTable& table) {
        std::vector<std::int32_t> levels;
        for (const auto& row : table.allValues()) levels.push_back(row->level);
        return levels;
    }

    [[nodiscard]] static std::string messageOf(const LumEngine::concurrent::FutureWithProgress<bool>& future) {
        return LumEngine::exceptionMessage(future.exception());
    }

    MemoryStorage storage;
    LumTest::LogCapture log;
    Platform::EngineLogCapture engineLog;
};

TEST_F(ExcelConfigInfoManagerTest, AFixtureFileFillsTheTableInFileOrder) {
    storage.files["basic_rows.bytes"] = Fixture::fixtureBytes("basic_rows");
    const auto table = BasicTable::instance();
    const auto loaded = table->loadConfig(storage, false);

    // The streamed message is evaluated only when the assertion fails, so messageOf does not ask a
    // successful future for its exception.
    ASSERT_TRUE(loaded.isSuccess()) << messageOf(loaded);
    EXPECT_TRUE(loaded.value());
    EXPECT_EQ(storage.requests, Lines{"basic_rows.bytes"});
    EXPECT_EQ(table->loadCompletions, 1);
    std::vector<BasicRow> rows;
    for (const auto& row : table->allValues()) rows.push_back(*row);
    // The rows are copied out of their pointers to compare by value with a separate decode of the
    // same bytes; this pins the order as well as the content.
    EXPECT_EQ(rows, BinarySerializer::deserialize<std::vector<BasicRow>>(Fixture::fixtureBytes("basic_rows")));
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows.back().id, 102);

    // The value is -2^32, just outside 32 bits: a cost cut down to 32 bits would come out as 0.
    EXPECT_EQ(table->get(1)->cost, mpz_class("-4294967296"));
    EXPECT_EQ(table->get(2)->cost, -5);
    EXPECT_EQ(table->get(1)->title->key, "Tower_Drill");
    EXPECT_EQ(table->getMutableInfo().size(), 6u);
    EXPECT_EQ(table->getMutableInfo().at(3), table->get(3));
    // Comparing addresses shows that the mutable list is the table's own list and not a copy.
    EXPECT_EQ(&table->getMutableInfoList(), &table->allValues());
    EXPECT_TRUE(engineLog.entries().empty());
    EXPECT_TRUE(log.entries().empty());
}

// Files without rows of the table's class are logged and load as empty tables.
TEST_F(ExcelConfigInfoManagerTest, AFileWithoutRowsLogsAndCompletes) {
    struct Case {
        const char* fixture;
        std::vector<std::int32_t> levels;
        Lines logs;
    };
    const std::vector<Case> cases = {
        {"capacity_rows", {0, 10, 20, 30, 40}, {}},  // only the first _size of 8 items
        {"empty_rows", {}, {"Reading Bytes: NestedInfo.bytes EMPTY"}},
        {"not_a_list", {}, {"Reading Bytes: NestedInfo.bytes NULL"}},
        {"value_rows", {}, {"Reading Bytes: NestedInfo.bytes NULL"}},  // a list of another row class
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        // An instance reads its file once, so without the reset the later cases would still show
        // the rows of the first.
        NestedTable::resetForTests();
        engineLog.clear();
        storage.files["NestedInfo.bytes"] = Fixture::fixtureBytes(c.fixture);
        const auto table = NestedTable::instance();
        const auto loaded = table->loadConfig(storage, false);

        ASSERT_TRUE(loaded.isSuccess()) << messageOf(loaded);
        // onLoadComplete runs even for a case that adds no row; an empty table counts as loaded.
        EXPECT_EQ(table->loadCompletions, 1);
        EXPECT_EQ(levelsOf(*table), c.levels);
        EXPECT_EQ(engineLog.logs(), c.logs);
        EXPECT_TRUE(engineLog.exceptions().empty());
    }
    EXPECT_TRUE(log.errors().empty());
}

// A table that cannot be read fails its load rather than leaving the game on empty rules.
TEST_F(ExcelConfigInfoManagerTest, AFileThatCannotBeReadFailsTheLoadWithItsError) {
    const Bytes basic = Fixture::fixtureBytes("basic_rows");
    struct Case {
        const char* name;
        std::optional<Bytes> file;
        bool decodeError;
    };
    // The first case fails in the storage, the others deliver bytes that fail in decoding. A
    // zero-length file is not an empty list: the latter decodes and loads with a log line, the
    // former fails.
    const std::vector<Case> cases = {
        {"missing", std::nullopt, false},
        {"zero length", Bytes{}, true},
        {"truncated", Bytes(basic.begin(), basic.begin() + static_cast<std::ptrdiff_t>(basic.size() / 2)), true},
        {"mistyped member", BinarySerializer::serialize(std::vector<Fixture::TextLevelRow>{{"1", "a"}}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NestedTable::resetForTests();
        engineLog.clear();
        // Removing the previous file first lets a case without one stand anywhere in the list.
        storage.files.erase("NestedInfo.bytes");
        if (c.file) storage.files["NestedInfo.bytes"] = *c.file;
        const auto table = NestedTable::instance();
        const auto loaded = table->loadConfig(storage, false);

        ASSERT_TRUE(loaded.isFailure());
        if (c.decodeError) {
            EXPECT_THROW(std::rethrow_exception(loaded.exception()), Platform::SerializationError);
        } else {
            EXPECT_EQ(messageOf(loaded), "no file NestedInfo.bytes");
        }
        // The error the future carries is also logged, once, and onLoadComplete is not reached.
        EXPECT_EQ(engineLog.exceptions(), Lines{messageOf(loaded)});
        EXPECT_TRUE(engineLog.logs().empty());
        EXPECT_EQ(table->loadCompletions, 0);
        EXPECT_TRUE(table->allValues().empty());
    }
}

TEST_F(ExcelConfigInfoManagerTest, RowsBeforeARefusedRowStayAndTheLoadFails) {
    // Row by row: key 1 is stored with label "a"; the second key 1 is logged and dropped, so "a"
    // stays; the null entry throws and ends the load, so key 3 is never added. The table is left
    // with level 1 alone.
    const std::vector<std::optional<NestedRow>> rows = {NestedRow{1, "a"}, NestedRow{1, "again"}, std::nullopt,
                                                        NestedRow{3, "c"}};
    storage.files["NestedInfo.bytes"] = BinarySerializer::serialize(rows);
    const auto table = NestedTable::instance();
    const auto loaded = table->loadConfig(storage, false);

    ASSERT_TRUE(loaded.isFailure());
    EXPECT_THROW(std::rethrow_exception(loaded.exception()), LumEngine::ArgumentNullException);
    EXPECT_EQ(levelsOf(*table), std::vector<std::int32_t>{1});
    EXPECT_EQ(table->get(1)->label, "a");
    EXPECT_EQ(log.errors(), Lines{"Exception at data with key: 1"});  // a repeated key is dropped, not fatal
    EXPECT_EQ(engineLog.exceptions().size(), 1u);
    EXPECT_EQ(table->loadCompletions, 0);
}

TEST_F(ExcelConfigInfoManagerTest, TheFileIsReadOnceAndProgressIsZeroUntilDone) {
    HostTest::ManualStorage manual;
    const auto table = NestedTable::instance();
    EXPECT_FALSE(table->loadConfigFuture().isCompleted());
    const auto first = table->loadConfig(manual, true);
    // The second call joins the pending read, although its flag differs, and returns an equal
    // future.
    const auto second = table->loadConfig(manual, false);
    EXPECT_EQ(first, second);
    EXPECT_EQ(manual.requests, Lines{"NestedInfo.bytes"});

    // The read reports one half, yet the table's future stays at 0: the storage's progress is not
    // passed on, and the value jumps to 1 on completion.
    manual.pending.setProgressFn([] { return 0.5f; });
    EXPECT_EQ(first.progress(), 0.0f);
    manual.pending.resolve(Fixture::fixtureBytes("capacity_rows"));
    ASSERT_TRUE(first.isSuccess());
    EXPECT_EQ(first.progress(), 1.0f);
    EXPECT_EQ(levelsOf(*table).size(), 5u);
    EXPECT_EQ(table->loadCompletions, 2);  // one mapping per loadConfig call
}

// The start-up road: tables read from the read-only assets, delivered a frame later.
TEST_F(ExcelConfigInfoManagerTest, TablesLoadThroughAWebStorageOverFrames) {
    const fs::path assets = engine.device().readOnlyAssetsPath() / "ConfigData";
    fs::create_directories(assets);
    // NestedInfo.bytes is deliberately not copied, so a missing file takes the same road as the
    // two good ones.
    fs::copy_file(Fixture::fixtureDirectory() / "basic_rows.bytes", assets / "basic_rows.bytes");
    fs::copy_file(Fixture::fixtureDirectory() / "value_rows.bytes", assets / "value_rows.bytes");
    const auto web = LumEngine::IO::WebStorage::create(assets.string());

    const auto basic = BasicTable::instance()->loadConfig(*web, false);
    const auto tips = TipTable::instance()->loadConfig(*web, false);
    const auto nested = NestedTable::instance()->loadConfig(*web, false);
    EXPECT_FALSE(basic.isCompleted());
    EXPECT_FALSE(nested.isCompleted());

    // Nothing completes inside loadConfig with this storage; one frame is enough to deliver both
    // the successes and the failure.
    engine.step(Platform::Engine::kDefaultFrameTime);
    ASSERT_TRUE(basic.isSuccess());
    ASSERT_TRUE(tips.isSuccess());
    EXPECT_EQ(BasicTable::instance()->allValues().size(), 6u);
    EXPECT_EQ(TipTable::instance()->get(2)->text, "Tip 2");
    ASSERT_TRUE(nested.isFailure());
    EXPECT_NE(messageOf(nested).find("NestedInfo.bytes"), std::string::npos);
    // The failed read shows up twice with the same text, once as an error entry and once as an
    // exception entry.
    EXPECT_EQ(engineLog.errors(), Lines{messageOf(nested)});
    EXPECT_EQ(engineLog.exceptions(), Lines{messageOf(nested)});
}

TEST_F(ExcelConfigInfoManagerTest, ALoaderNeedsAHandler) {
    using Loader = LumHost::data::ExcelDataLoader<NestedRow>;
    // The empty braces stand for a handler without a target, which create refuses at once instead
    // of failing on the first row.
    EXPECT_THROW(static_cast<void>(Loader::create("NestedInfo", {}, true)), LumEngine::ArgumentNullException);
    const auto loader = Loader::create("NestedInfo", [](Loader::Row) {}, false);
    EXPECT_EQ(loader->byteFileName(), "NestedInfo.bytes");
    EXPECT_FALSE(loader->loaded());
    // The flag given to create is reported back, here false; a table that does not override it
    // reports true.
    EXPECT_FALSE(loader->recalculateExcel());
    EXPECT_TRUE(BasicTable::instance()->recalculateExcel());
}

}  // namespace
