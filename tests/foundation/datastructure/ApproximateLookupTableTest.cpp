/*
 * Exercises a table whose reads accept a key that is not stored and settle on a neighbour: the
 * greatest stored key not above it when the constructor flag is true, the smallest not below it
 * when the flag is false. Only reads go through that neighbour; add, set, upsert and remove act on
 * the exact key they are given.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/foundation/LumException.h"
#include "framework/foundation/datastructure/ApproximateLookupTable.h"

namespace {

using LumEngine::InvalidArgumentException;
using LumEngine::datastructure::ApproximateLookupTable;

struct LookUpCase {
    bool isFloor;
    int approximate;
    std::optional<int> found;
};

TEST(ApproximateLookupTableTest, FindsTheFloorOrTheCeiling) {
    const LookUpCase cases[] = {
        {true, 25, 20},  {true, 30, 30},  {true, 35, 30},  {true, 5, std::nullopt},  {true, 10, 10},
        {false, 25, 30}, {false, 5, 10},  {false, 35, std::nullopt}, {false, 10, 10}, {false, 11, 20},
    };
    for (const LookUpCase& c : cases) {
        ApproximateLookupTable<int, std::string> table(c.isFloor);
        // Keys go in out of order, so a right answer cannot come from insertion order.
        for (const int key : {20, 30, 10}) table.add(key, "v" + std::to_string(key));
        const auto label = std::string(c.isFloor ? "floor of " : "ceiling of ") + std::to_string(c.approximate);
        EXPECT_EQ(table.tryGetKeyApproximately(c.approximate), c.found) << label;
        EXPECT_EQ(table.get(c.approximate), c.found ? "v" + std::to_string(*c.found) : "") << label;
    }
}

TEST(ApproximateLookupTableTest, AnEmptyTableFindsNothing) {
    const ApproximateLookupTable<double, int> table(true);
    EXPECT_EQ(table.tryGetKeyApproximately(1.5), std::nullopt);
    // With no neighbour to read, get yields a default value instead of throwing.
    EXPECT_EQ(table.get(1.5), 0);
}

TEST(ApproximateLookupTableTest, WritesGoToExactlyTheGivenKey) {
    ApproximateLookupTable<int, int> table(true);
    table.add(10, 1);
    EXPECT_THROW(table.add(10, 2), InvalidArgumentException);
    EXPECT_EQ(table.get(10), 1);
    table.set(15, 7);  // not the floor 10
    EXPECT_EQ(table.get(10), 1);
    EXPECT_EQ(table.get(16), 7);
    table.upsert(10, 3);
    // 12 floors to 10 and shows the 3 just written there; 15 still answers for 16 until it is
    // removed below.
    EXPECT_EQ(table.get(12), 3);
    table.remove(15);
    table.remove(99);  // missing: nothing happens
    EXPECT_EQ(table.get(16), 3);
}

}  // namespace
