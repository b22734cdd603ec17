/*
 * Pins down the value behaviour of triplets: component access, text, equality, hashing and
 * ordering. A triplet behaves like a pair joined with a third value, which shows in its nested
 * text, in a hash built from the pair's hash and c, and in a comparison that looks at the pair
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "framework/foundation/datastructure/ComparableTriplet.h"
#include "framework/foundation/datastructure/Pair.h"
#include "framework/foundation/datastructure/Triplet.h"

namespace {

using LumEngine::datastructure::ComparableTriplet;
using LumEngine::datastructure::Pair;
using LumEngine::datastructure::textHash;
using LumEngine::datastructure::Triplet;

TEST(TripletTest, ComponentsTextAndEquality) {
    const Triplet<int, int, int> t(1, 2, 3);
    EXPECT_EQ(t.a(), 1);
    EXPECT_EQ(t.b(), 2);
    EXPECT_EQ(t.c(), 3);
    EXPECT_EQ(t.ab(), (Pair<int, int>(1, 2)));
    EXPECT_EQ(t.toString(), "((1, 2), 3)");

    EXPECT_EQ(t, (Triplet<int, int, int>(1, 2, 3)));
    EXPECT_NE(t, (Triplet<int, int, int>(1, 2, 4)));
    EXPECT_NE(t, (Triplet<int, int, int>(2, 1, 3)));
    // Equality holds across the plain and comparable kinds in both directions, while a pair with
    // the same leading values or a null is unequal.
    EXPECT_TRUE(t.equals(ComparableTriplet<int, int, int>(1, 2, 3)));
    EXPECT_TRUE((ComparableTriplet<int, int, int>(1, 2, 3)).equals(t));
    EXPECT_FALSE(t.equals(Pair<int, int>(1, 2)));
    EXPECT_FALSE(t.equals(nullptr));
}

TEST(TripletTest, HashIsTheHashOfTheJoinedDigits) {
    // Pair hash of (1, 2) is 3; with c = -4 the digits join as "3-4".
    EXPECT_EQ((Triplet<int, int, int>(1, 2, -4).hashCode()), textHash("3-4"));
    // Pair hash 12 with c 3 and pair hash 1 with c 23 share a hash but differ.
    const Triplet<int, int, int> x(0, 12, 3);
    const Triplet<int, int, int> y(0, 1, 23);
    // Both join to "123", from "12" + "3" and from "1" + "23", so hash containers must rely on
    // equality to keep them apart.
    EXPECT_EQ(x.hashCode(), y.hashCode());
    EXPECT_NE(x, y);
    const std::unordered_set<Triplet<int, int, int>> set{x, y, x};
    EXPECT_EQ(set.size(), 2u);
}

TEST(ComparableTripletTest, ThirdValueCountsOnlyOnEqualPairs) {
    using T = ComparableTriplet<int, int, std::string>;
    const struct {
        T x;
        T y;
        int sign;
    } cases[] = {
        {{1, 1, "9"}, {1, 2, "0"}, -1},
        {{1, 2, "a"}, {1, 2, "b"}, -1},
        {{1, 2, "a"}, {1, 2, "a"}, 0},
        {{2, 0, "a"}, {1, 9, "z"}, 1},
    };
    for (const auto& c : cases) {
        const int r = c.x.compareTo(c.y);
        // Reduces the result to -1, 0 or 1, since only its sign matters. In the last case 2 > 1
        // decides, although both 0 < 9 and "a" < "z" point the other way.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.x.toString() << " vs " << c.y.toString();
        EXPECT_EQ((c.x < c.y), c.sign < 0);
    }
}

}  // namespace
