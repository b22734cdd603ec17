/*
 * Exercises a pair of two values with equality, hash and text form, and a variant of it that can
 * also be ordered. Equality and hash together let pairs serve as hash keys, and the ordering lets
 * them be sorted, also when nested. Components may be null pointers, which get their own rules for
 * equality, text and hash.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <compare>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "framework/foundation/datastructure/ComparablePair.h"
#include "framework/foundation/datastructure/Pair.h"

namespace {

using LumEngine::datastructure::ComparablePair;
using LumEngine::datastructure::Pair;

// Equal only when both fields match, but ordered by `rank` alone: shows that
// the tie on the first component is decided by equality.
using IntP = Pair<int, int>;
using IntTextP = Pair<int, std::string>;

// {1, 0} and {1, 1} are unequal yet compare as zero, so a test with this type can tell a tie found
// by equality from one found by ordering.
struct Loose {
    int rank;
    int tag;
    friend bool operator==(const Loose&, const Loose&) = default;
    friend std::strong_ordering operator<=>(const Loose& x, const Loose& y) { return x.rank <=> y.rank; }
};

TEST(PairTest, HashFoldsTheTwoHalves) {
    // The expected values follow from placing a in the upper 32 bits of a 64-bit number, adding b,
    // and XORing the two halves. For 5 and -3 the negative b borrows from the upper half, leaving
    // 4, and 4 XOR -3 is -7. For 0 and -1 both halves become -1 and cancel to 0. With INT_MIN and
    // -1 the borrow wraps the upper half to INT_MAX.
    const struct {
        int a;
        int b;
        std::int32_t hash;
    } cases[] = {{1, 2, 3}, {0, -1, 0}, {5, -3, -7}, {0, 0, 0}, {-1, 0, -1}, {INT_MIN, -1, INT_MIN}};
    for (const auto& c : cases) {
        EXPECT_EQ(IntP(c.a, c.b).hashCode(), c.hash) << c.a << ", " << c.b;
    }
}

TEST(PairTest, EqualityIsByValueAndOrderOfComponents) {
    const IntP p(1, 2);
    EXPECT_EQ(p, IntP(1, 2));
    EXPECT_EQ(p.hashCode(), IntP(1, 2).hashCode());
    EXPECT_NE(p, IntP(2, 1));
    EXPECT_NE(p, IntP(1, 3));

    const ComparablePair<int, int> cp(1, 2);
    // A plain pair and a comparable one with the same components are equal, whichever stands on
    // the left and whether == or equals is used.
    EXPECT_TRUE(p == cp);
    EXPECT_TRUE(cp == p);
    EXPECT_TRUE(p.equals(cp));
    EXPECT_TRUE(cp.equals(p));

    EXPECT_FALSE(p.equals(nullptr));
    EXPECT_FALSE(p.equals(std::string("(1, 2)")));
    // The numbers match, but long in place of int makes it a different pair type, so equals
    // answers false.
    EXPECT_FALSE(p.equals(Pair<long, int>(1, 2)));
    EXPECT_FALSE(p.equals(IntP(2, 1)));
}

TEST(PairTest, ServesAsHashKey) {
    std::unordered_set<Pair<std::string, int>> set{{"a", 1}, {"a", 1}, {"b", 1}};
    EXPECT_EQ(set.size(), 2u);
    EXPECT_TRUE(set.contains(Pair<std::string, int>("b", 1)));
}

TEST(PairTest, TextForm) {
    EXPECT_EQ(IntTextP(1, "x").toString(), "(1, x)");
    // A null component leaves its place blank, and below a set pointer prints the text it points
    // to, not an address.
    EXPECT_EQ((Pair<int, std::shared_ptr<std::string>>(1, nullptr).toString()), "(1, )");
    EXPECT_EQ((Pair<int, std::shared_ptr<std::string>>(1, std::make_shared<std::string>("y")).toString()), "(1, y)");
    EXPECT_EQ((Pair<Pair<int, bool>, double>({1, true}, 2.5).toString()), "((1, True), 2.5)");
}

TEST(PairTest, AbsentReferenceComponentEqualsOnlyAbsentAndHashesToZero) {
    using P = Pair<int, std::shared_ptr<int>>;
    const auto shared = std::make_shared<int>(4);
    EXPECT_EQ(P(1, nullptr), P(1, nullptr));
    EXPECT_NE(P(1, nullptr), P(1, shared));
    EXPECT_EQ(P(1, shared), P(1, shared));
    // The null half counts as 0, so only the 7 from the first component is left.
    EXPECT_EQ(P(7, nullptr).hashCode(), 7);
}

TEST(ComparablePairTest, OrdersByFirstThenSecond) {
    using P = ComparablePair<int, std::string>;
    const struct {
        P x;
        P y;
        int sign;
    } cases[] = {
        {{1, "b"}, {2, "a"}, -1},
        {{1, "a"}, {1, "b"}, -1},
        {{1, "a"}, {1, "a"}, 0},
        {{2, "a"}, {1, "z"}, 1},
    };
    for (const auto& c : cases) {
        const int r = c.x.compareTo(c.y);
        // Only the sign of the result matters, so it is reduced to -1, 0 or 1 before comparing.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.x.toString() << " vs " << c.y.toString();
        // The comparer comes from the plain pair type, yet it must order these values just as
        // compareTo does.
        const int viaComparer = Pair<int, std::string>::getComparer().compare(c.x, c.y);
        EXPECT_EQ((viaComparer > 0) - (viaComparer < 0), c.sign);
    }
    EXPECT_TRUE(P(1, "b") < P(2, "a"));
    EXPECT_TRUE(P(1, "a") <= P(1, "a"));
}

TEST(ComparablePairTest, TieOnFirstComponentIsDecidedByEquality) {
    using P = ComparablePair<Loose, int>;
    // Unequal first components that compare as zero: zero, b not consulted.
    EXPECT_EQ(P({1, 0}, 5).compareTo(P({1, 1}, 3)), 0);
    // Equal first components: b decides.
    EXPECT_GT(P({1, 0}, 5).compareTo(P({1, 0}, 3)), 0);
}

TEST(ComparablePairTest, NestedPairSortsByThreeKeys) {
    using Key = ComparablePair<ComparablePair<int, std::string>, double>;
    std::vector<Key> keys{
        {{2, "a"}, 0.5}, {{1, "b"}, 0.1}, {{1, "a"}, 0.9}, {{1, "a"}, 0.2}, {{0, "z"}, 9.0},
    };
    // The inner pair decides first, so {1, a} precedes {1, b} whatever the doubles are. 0.2 and
    // 0.9 matter only between the two entries whose inner pairs are equal.
    std::sort(keys.begin(), keys.end());
    const std::vector<Key> expected{
        {{0, "z"}, 9.0}, {{1, "a"}, 0.2}, {{1, "a"}, 0.9}, {{1, "b"}, 0.1}, {{2, "a"}, 0.5},
    };
    EXPECT_EQ(keys, expected);
}

TEST(ComparablePairTest, NanOrdersFirst) {
    using P = ComparablePair<double, int>;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The built-in < is false both ways for NaN, which would leave sorting without a valid order.
    // Ranking NaN below even -1e300 gives it a fixed place.
    EXPECT_LT(P(nan, 0).compareTo(P(-1e300, 0)), 0);
    EXPECT_GT(P(0.0, 0).compareTo(P(nan, 0)), 0);
}

}  // namespace
