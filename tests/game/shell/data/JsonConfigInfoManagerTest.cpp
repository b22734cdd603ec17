/*
 * Tests the keyed table base class through a small two-field row type, filled either from JSON or
 * from ready-made rows. Callers may ask for the rows before a fill; they then get a pending future
 * that the first accepted fill resolves. A fill is accepted or refused as a whole. The table is a
 * shared instance, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/host/json/JsonSerializationException.h"
#include "game/shell/data/JsonConfigInfoManager.h"
#include "platform/reflection/FieldDescriptor.h"

namespace GameShellTest {

// Default equality lets the tests compare whole row lists, and the record macro below makes the
// two fields known by name, which is how the JSON keys find them.
struct WaveRow {
    std::int32_t wave = 0;
    float multiplier = 0;
    friend bool operator==(const WaveRow&, const WaveRow&) = default;
};
LUM_RECORD(WaveRow, "GameShellTest.WaveRow", "tests", wave, multiplier)

class WaveTable : public Brask::Quarvel::JsonConfigInfoManager<std::int32_t, WaveRow, WaveTable> {
public:
    // The key is derived from the row itself, so two rows with the same wave collide within one
    // fill.
    [[nodiscard]] std::int32_t keyFn(const WaveRow& row) const override { return row.wave; }
};

}  // namespace GameShellTest

namespace {

using GameShellTest::WaveRow;
using GameShellTest::WaveTable;
using Rows = std::vector<WaveRow>;

class JsonConfigInfoManagerTest : public ::testing::Test {
protected:
    ~JsonConfigInfoManagerTest() override { WaveTable::resetForTests(); }

    [[nodiscard]] static WaveTable& freshTable() {
        WaveTable::resetForTests();
        return WaveTable::instance();
    }

    // The test framework builds a new fixture object for each test, so this initializer runs again
    // and each test starts with an unfilled table.
    WaveTable& table = freshTable();
};

TEST_F(JsonConfigInfoManagerTest, AFillFromJsonGivesRowsByKeyInOrder) {
    EXPECT_EQ(&table, &WaveTable::instance());
    EXPECT_FALSE(table.isInitialized());
    EXPECT_EQ(table.Count(), 0);
    EXPECT_THROW((void)table.get(1), LumEngine::KeyNotFoundException);

    // Wave 2 comes before wave 1 on purpose: the row list must keep the order of the input instead
    // of sorting by key.
    table.UpdateDictionaryWithJson(R"([{"wave": 2, "multiplier": 1.5}, {"wave": 1, "multiplier": 1}])");

    EXPECT_TRUE(table.isInitialized());
    EXPECT_EQ(table.Count(), 2);
    EXPECT_FLOAT_EQ(table.get(2).multiplier, 1.5f);
    EXPECT_THROW((void)table.get(3), LumEngine::KeyNotFoundException);
    const auto all = table.allValues();
    ASSERT_TRUE(all.isSuccess());
    EXPECT_EQ(all.value(), (Rows{{2, 1.5f}, {1, 1.0f}}));

    table.UpdateDictionary({{7, 3.0f}});  // a later fill replaces the table whole
    EXPECT_EQ(table.Count(), 1);
    EXPECT_EQ(table.allValues().value(), (Rows{{7, 3.0f}}));
}

// Both futures are taken while the table is unfilled, and a single fill must complete the two with
// equal rows.
TEST_F(JsonConfigInfoManagerTest, CallersBeforeTheFirstFillShareOneFuture) {
    const auto first = table.allValues();
    const auto second = table.allValues();
    EXPECT_FALSE(first.isCompleted());

    table.UpdateDictionary({{1, 2.0f}});

    ASSERT_TRUE(first.isSuccess());
    ASSERT_TRUE(second.isSuccess());
    EXPECT_EQ(first.value(), (Rows{{1, 2.0f}}));
    EXPECT_EQ(second.value(), first.value());
}

TEST_F(JsonConfigInfoManagerTest, AnEmptyFillResolvesTheWaitersButLeavesTheTableUninitialized) {
    const auto waiting = table.allValues();
    // An empty array is a valid fill, so waiters get an empty list instead of hanging, yet the
    // table still reports itself as uninitialized.
    table.UpdateDictionaryWithJson("[]");

    ASSERT_TRUE(waiting.isSuccess());
    EXPECT_TRUE(waiting.value().empty());
    EXPECT_FALSE(table.isInitialized());
    EXPECT_EQ(table.Count(), 0);
}

TEST_F(JsonConfigInfoManagerTest, ARefusedFillKeepsTheTableAndItsWaiters) {
    table.UpdateDictionary({{1, 2.0f}});
    // Three refusals follow: a repeated key, a text where a number belongs, and input that is not
    // JSON. The row from the earlier fill must survive them.
    EXPECT_THROW(table.UpdateDictionary({{4, 1.0f}, {4, 2.0f}}), LumEngine::InvalidArgumentException);
    EXPECT_THROW(table.UpdateDictionaryWithJson(R"([{"wave": "x"}])"),
                 Brask::Quarvel::Serialization::JsonSerializationException);
    EXPECT_THROW(table.UpdateDictionaryWithJson("not json"), Brask::Quarvel::Serialization::JsonSerializationException);
    EXPECT_EQ(table.Count(), 1);
    EXPECT_FLOAT_EQ(table.get(1).multiplier, 2.0f);

    // Starts over with an unfilled table, since a future is pending only before the first fill.
    // The refused fill must neither resolve nor fail it.
    WaveTable& fresh = freshTable();
    const auto waiting = fresh.allValues();
    EXPECT_THROW(fresh.UpdateDictionary({{4, 1.0f}, {4, 2.0f}}), LumEngine::InvalidArgumentException);
    EXPECT_FALSE(waiting.isCompleted());
}

}  // namespace
