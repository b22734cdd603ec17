/*
 * Checks that addRange copies a source over the front of a fixed-size destination and throws
 * IndexOutOfRangeException when room runs out. The first test drives three overloads with one
 * table and expects equal contents. The second counts how far a lazy source is pulled before the
 * failure. Both inspect the destination after the throw, so the elements written before it are
 * part of the contract.
 */
#include <gtest/gtest.h>

#include <array>
#include <list>
#include <span>
#include <vector>

#include "framework/foundation/ArrayExtension.h"
#include "framework/foundation/EnumerableExtension.h"
#include "framework/foundation/LumException.h"

namespace {

using namespace LumEngine;

struct CopyCase {
    const char* name;
    std::vector<int> source;
    std::array<int, 5> expected;
    bool fails;
};

TEST(ArrayExtensionTest, AddRangeOverwritesFromIndexZeroAndFailsPastTheEnd) {
    const std::vector<CopyCase> cases{
        {"shorter source leaves the tail", {1, 2, 3}, {1, 2, 3, -1, -1}, false},
        {"exact fit", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, false},
        {"longer source fills and then fails", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5}, true},
        {"empty source changes nothing", {}, {-1, -1, -1, -1, -1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list form, the array form and the sequence form behave alike.
        std::array<int, 5> fromList;
        // The filler -1 occurs in no source, so an untouched slot can be told from a written one:
        // {1, 2, 3} must leave {1, 2, 3, -1, -1}.
        fromList.fill(-1);
        std::vector<int> fromArray(5, -1);
        std::array<int, 5> fromSequence;
        fromSequence.fill(-1);
        const std::list<int> sequence(c.source.begin(), c.source.end());
        if (c.fails) {
            EXPECT_THROW(ArrayExtension::addRange(fromList, c.source), IndexOutOfRangeException);
            EXPECT_THROW(ArrayExtension::addRange(std::span<int>(fromArray), std::span<const int>(c.source)),
                         IndexOutOfRangeException);
            EXPECT_THROW(ArrayExtension::addRange(fromSequence, sequence), IndexOutOfRangeException);
        } else {
            ArrayExtension::addRange(fromList, c.source);
            ArrayExtension::addRange(std::span<int>(fromArray), std::span<const int>(c.source));
            ArrayExtension::addRange(fromSequence, sequence);
        }
        // This also holds after a throw: six elements into five slots leave 1 to 5 in place.
        EXPECT_EQ(fromList, c.expected);
        EXPECT_EQ(fromArray, std::vector<int>(c.expected.begin(), c.expected.end()));
        EXPECT_EQ(fromSequence, c.expected);
    }
}

TEST(ArrayExtensionTest, AddRangeReadsALazySequenceOnlyAsFarAsItFails) {
    const std::vector<int> source{1, 2, 3, 4};
    int reached = 0;
    const auto counted = EnumerableExtension::zipWith(source, [&](int v) { ++reached; return v; });
    std::array<datastructure::Pair<int, int>, 2> destination;
    EXPECT_THROW(ArrayExtension::addRange(destination, counted), IndexOutOfRangeException);
    // Two elements fill the destination, and the third is produced before the lack of room is
    // noticed. The fourth is not reached.
    EXPECT_EQ(reached, 3);
    EXPECT_EQ(destination[1], (datastructure::Pair<int, int>(2, 2)));
}

}  // namespace
