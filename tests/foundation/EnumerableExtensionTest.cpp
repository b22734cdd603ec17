/*
 * Tests the sequence helpers: those that run at once, such as conversion, loops, extremes and
 * searches, and the zip family, which returns lazy sequences. Counters inside the selectors show
 * when and how often user code runs, which is as much part of the contract as the results. A zip
 * keeps its progress in the iterator, so a sequence can be enumerated again, abandoned halfway,
 * survive a throwing selector or be shared between threads. TrackedRange and collect are the
 * helpers for observing this.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <set>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "framework/foundation/EnumerableExtension.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Function.h"
#include "framework/foundation/datastructure/Pair.h"

namespace {

using namespace LumEngine;
using LumEngine::concurrent::Function;
using LumEngine::datastructure::Pair;

// Equality covers the tag as well, so among elements with the same key a test can see which one
// was picked.
struct Keyed {
    int key;
    std::string tag;
    friend bool operator==(const Keyed&, const Keyed&) = default;
};

// A source whose iterators count how many of them are alive, so a test sees
// when an enumeration has released its cursor.
class TrackedRange : public std::ranges::view_interface<TrackedRange> {
public:
    // Construction, copying, assignment and destruction keep the count balanced. No move
    // operations are declared, so a move falls back to a copy and is counted as well. A
    // default-constructed iterator has no counter and is left out.
    class iterator {
    public:
        using value_type = int;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        iterator(const std::vector<int>* items, std::size_t at, int* alive) : items_(items), at_(at), alive_(alive) {
            ++*alive_;
        }
        iterator(const iterator& o) : items_(o.items_), at_(o.at_), alive_(o.alive_) {
            if (alive_) ++*alive_;
        }
        iterator& operator=(const iterator& o) {
            if (this != &o) {
                // The old counter is given back before the new one is taken over, because the two
                // iterators may count into different integers.
                if (alive_) --*alive_;
                items_ = o.items_;
                at_ = o.at_;
                alive_ = o.alive_;
                if (alive_) ++*alive_;
            }
            return *this;
        }
        ~iterator() {
            if (alive_) --*alive_;
        }
        // There is no bounds check: the position must be below the size, so an iterator at the end
        // must not be read.
        int operator*() const { return (*items_)[at_]; }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        // Returning void is enough for an input iterator but rules out a forward iterator, so
        // algorithms may not assume that a copy can replay the sequence.
        void operator++(int) { ++at_; }
        // The end is a plain sentinel that holds no cursor, so it adds nothing to the count.
        friend bool operator==(const iterator& it, std::default_sentinel_t) { return it.at_ == it.items_->size(); }

    private:
        const std::vector<int>* items_ = nullptr;
        std::size_t at_ = 0;
        int* alive_ = nullptr;
    };

    // Both pointers are borrowed. The vector and the counter must outlive the range and the
    // iterators made from it.
    TrackedRange(const std::vector<int>* items, int* alive) : items_(items), alive_(alive) {}
    iterator begin() const { return iterator(items_, 0, alive_); }
    std::default_sentinel_t end() const { return std::default_sentinel; }

private:
    const std::vector<int>* items_;
    int* alive_;
};

// Each call makes one full pass from a fresh begin(), so the counters in the tests grow by one
// enumeration per call.
template <class R>
auto collect(const R& sequence) {
    std::vector<std::ranges::range_value_t<R>> out;
    for (const auto& item : sequence) out.push_back(item);
    return out;
}

TEST(EnumerableExtensionTest, ToListToSetAndAddRangeKeepOrderAndCollapseRepeats) {
    const std::list<int> source{3, 1, 3, 2};
    EXPECT_EQ(EnumerableExtension::toList(source, [](int v) { return std::to_string(v); }),
              (std::vector<std::string>{"3", "1", "3", "2"}));
    EXPECT_EQ(EnumerableExtension::toSet(source, [](int v) { return v * 10; }),
              (std::unordered_set<int>{10, 20, 30}));

    // 1 is in both collections and 9 in the target alone, so the result shows a merge and not a
    // replacement.
    std::unordered_set<int> set{1, 9};
    EnumerableExtension::addRange(set, source);
    EXPECT_EQ(set, (std::unordered_set<int>{1, 2, 3, 9}));

    const std::map<std::string, int> map{{"a", 1}, {"b", 2}};
    EXPECT_EQ(EnumerableExtension::toList(map, [](const auto& kv) { return kv.first + std::to_string(kv.second); }),
              (std::vector<std::string>{"a1", "b2"}));
}

TEST(EnumerableExtensionTest, LoopsVisitInOrderAndAcceptAnAbsentSequence) {
    const std::set<std::string> source{"x", "y"};
    std::string trail;
    EnumerableExtension::forEach(source, [&](const std::string& s) { trail += s; });
    // The sequence is passed by address here, which is the form that can also be null.
    EnumerableExtension::forEachIdx(&source,
                                    [&](std::int32_t i, const std::string& s) { trail += std::to_string(i) + s; });
    EXPECT_EQ(trail, "xy0x1y");

    const std::vector<int>* absent = nullptr;
    int calls = 0;
    EnumerableExtension::forEach(absent, [&](int) { ++calls; });
    EnumerableExtension::forEachIdx(absent, [&](std::int32_t, int) { ++calls; });
    // A bare nullptr carries no element type, so it has to be accepted separately from the typed
    // null pointer above.
    EnumerableExtension::forEach(nullptr, [&](int) { ++calls; });
    EnumerableExtension::forEachIdx(nullptr, [&](std::int32_t, int) { ++calls; });
    EXPECT_EQ(calls, 0);
}

struct ExtremeCase {
    const char* name;
    std::vector<Keyed> items;
    Keyed expectedMin;
    Keyed expectedMax;
};

TEST(EnumerableExtensionTest, FirstMinAndMaxElementTakeTheEarliestOfTheExtremeKey) {
    // A later element replaces the current best only if its key is strictly better. In the last
    // row b and d share the key 0 and c and e share 9, so b and c are expected.
    const std::vector<ExtremeCase> cases{
        {"ties on the minimum", {{3, "a"}, {1, "b"}, {1, "c"}}, {1, "b"}, {3, "a"}},
        {"ties on the maximum", {{5, "a"}, {5, "b"}}, {5, "a"}, {5, "a"}},
        {"one element", {{7, "only"}}, {7, "only"}, {7, "only"}},
        {"empty gives the default", {}, {0, ""}, {0, ""}},
        {"extremes inside", {{2, "a"}, {0, "b"}, {9, "c"}, {0, "d"}, {9, "e"}}, {0, "b"}, {9, "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::list<Keyed> source(c.items.begin(), c.items.end());
        EXPECT_EQ(EnumerableExtension::firstMinElement(source, [](const Keyed& k) { return k.key; }), c.expectedMin);
        EXPECT_EQ(EnumerableExtension::firstMaxElement(source, [](const Keyed& k) { return k.key; }), c.expectedMax);
    }
}

TEST(EnumerableExtensionTest, FirstMinElementSeesTheFirstElementTwiceAndRejectsAbsentKeys) {
    int selectorCalls = 0;
    const std::vector<int> one{4};
    EXPECT_EQ(EnumerableExtension::firstMinElement(one, [&](int v) { ++selectorCalls; return v; }), 4);
    // The first element is selected once as the starting value and once more in the pass over the
    // sequence, so a selector with side effects notices both.
    EXPECT_EQ(selectorCalls, 2);

    const std::map<std::string, int> empty;
    const auto none = EnumerableExtension::firstMaxElement(empty, [](const auto& kv) { return kv.second; });
    EXPECT_EQ(none.first, "");
    EXPECT_EQ(none.second, 0);

    // A missing key is an error for this helper, whereas minOrDefault below skips elements without
    // a value.
    const std::vector<int> items{1, 2};
    EXPECT_THROW((void)EnumerableExtension::firstMinElement(
                     items, [](int v) { return v == 2 ? std::optional<int>() : std::optional<int>(v); }),
                 ArgumentNullException);
}

TEST(EnumerableExtensionTest, MinAndMaxOrDefaultRankValuesAndSkipAbsentOnes) {
    const std::vector<int> items{4, -2, 9, 3};
    // The result is the selected value and not the element: -2 is the smallest, and -2 * 2 gives
    // -4.
    EXPECT_EQ(EnumerableExtension::minOrDefault(items, [](int v) { return v * 2; }), -4);
    EXPECT_EQ(EnumerableExtension::maxOrDefault(items, [](int v) { return v * 2; }), 18);

    const std::vector<int> none;
    // An empty source gives the default of the selector's result type, so int elements can yield
    // 0.0 or an empty string.
    EXPECT_EQ(EnumerableExtension::minOrDefault(none, [](int v) { return v + 0.5; }), 0.0);
    EXPECT_EQ(EnumerableExtension::maxOrDefault(none, [](int v) { return std::to_string(v); }), "");

    // Of 4, -2, 9 and 3 this keeps 4 and -2, so the maximum is 4 although 9 is larger. When
    // nothing is kept, the result is nullopt.
    const auto evensOnly = [](int v) { return v % 2 == 0 ? std::optional<int>(v) : std::nullopt; };
    EXPECT_EQ(EnumerableExtension::minOrDefault(items, evensOnly), std::optional<int>(-2));
    EXPECT_EQ(EnumerableExtension::maxOrDefault(items, evensOnly), std::optional<int>(4));
    EXPECT_EQ(EnumerableExtension::maxOrDefault(std::vector<int>{1, 3}, evensOnly), std::nullopt);
}

struct IndexCase {
    const char* name;
    std::vector<std::string> items;
    std::string sought;
    std::int32_t expected;
};

TEST(EnumerableExtensionTest, IndexOfFindsTheFirstEqualElement) {
    const std::vector<IndexCase> cases{
        {"first of two occurrences", {"a", "b", "x", "c", "d", "x"}, "x", 2},
        {"absent", {"a", "b"}, "x", -1},
        {"empty", {}, "x", -1},
        {"at the front", {"x"}, "x", 0},
    };
    // An empty comparer means plain equality, so this overload must agree with the one that takes
    // no comparer.
    const Function<std::string, std::string, bool> noComparer;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EnumerableExtension::indexOf(c.items, c.sought), c.expected);
        EXPECT_EQ(EnumerableExtension::indexOf(c.items, c.sought, noComparer), c.expected);
        // The items and the sought text in the table are one character long, so comparing by size
        // matches at index 0 unless the list is empty.
        EXPECT_EQ(EnumerableExtension::indexOf(c.items, c.sought.size(), [](const std::string& s) { return s.size(); }),
                  c.items.empty() ? -1 : 0);
    }
}

TEST(EnumerableExtensionTest, IndexOfHandsTheElementKeyFirstToTheComparer) {
    const std::vector<Keyed> items{{1, "one"}, {2, "two"}, {3, "three"}};
    std::vector<std::pair<int, int>> seen;
    // Greater-than is not symmetric, so swapped arguments would show. The pair (1, 1) fails and
    // (2, 1) succeeds at index 1, where the search stops before the third element.
    const auto recording = [&](int elementKey, int sought) {
        seen.emplace_back(elementKey, sought);
        return elementKey > sought;
    };
    EXPECT_EQ(EnumerableExtension::indexOf(items, 1, [](const Keyed& k) { return k.key; }, recording), 1);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}}));
}

TEST(EnumerableExtensionTest, FirstIndexOfStopsAtTheFirstMatch) {
    int calls = 0;
    const auto isEven = [&](int v) { ++calls; return v % 2 == 0; };
    EXPECT_EQ(EnumerableExtension::firstIndexOf(std::vector<int>{1, 3, 4, 6}, isEven), 2);
    // The elements 1, 3 and 4 are tested; 6 is not, because 4 already matched.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(EnumerableExtension::firstIndexOf(std::vector<int>{}, isEven), -1);
    EXPECT_EQ(EnumerableExtension::firstIndexOf(std::vector<int>{1, 5}, isEven), -1);
}

TEST(EnumerableExtensionTest, IsDisdinctIsFalseAtTheFirstRepeat) {
    const std::vector<std::pair<std::vector<int>, bool>> cases{
        {{}, true}, {{1, 2, 1}, false}, {{1, 2, 3}, true}, {{7, 7}, false}};
    for (const auto& [items, expected] : cases) EXPECT_EQ(EnumerableExtension::isDisdinct(items), expected);

    int calls = 0;
    const auto parity = [&](int v) { ++calls; return v % 2; };
    EXPECT_FALSE(EnumerableExtension::isDisdinct(std::vector<int>{1, 2, 3, 4, 5}, parity));
    // The parities are 1, 0, 1, so the third element repeats the first and the last two are not
    // examined.
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(EnumerableExtension::isDisdinct(std::vector<int>{1, 2}, parity));
}

TEST(EnumerableExtensionTest, ZipWithRunsNothingUntilEnumeratedAndAgainOnEveryEnumeration) {
    static_assert(std::ranges::view<decltype(EnumerableExtension::zipWithIndex(std::declval<std::vector<int>&>()))>);
    const std::vector<int> source{1, 2, 3};
    int calls = 0;
    // With one source, the result pairs each element with its selected value. With two sources, it
    // is the selector's result alone.
    const auto zipped = EnumerableExtension::zipWith(source, [&](int v) { ++calls; return v * v; });
    const auto pairs = EnumerableExtension::zipWith(source, source, [&](int a, int b) { ++calls; return a + b; });
    EXPECT_EQ(calls, 0);

    const std::vector<Pair<int, int>> expected{{1, 1}, {2, 4}, {3, 9}};
    EXPECT_EQ(collect(zipped), expected);
    EXPECT_EQ(collect(zipped), expected);
    // Two passes over three elements make six calls, so results are not cached between
    // enumerations. The pass over pairs brings the count to nine.
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(collect(pairs), (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(calls, 9);
}

TEST(EnumerableExtensionTest, ZipWithStepsSelectorOneElementAtATime) {
    const std::vector<int> source{1, 2, 3};
    std::vector<int> selected;
    const auto zipped = EnumerableExtension::zipWith(source, [&](int v) { selected.push_back(v); return v; });
    auto it = zipped.begin();
    // begin() already fetches the first element, so the selector has run once before any
    // increment.
    EXPECT_EQ(selected, (std::vector<int>{1}));
    ++it;
    EXPECT_EQ(it->a(), 2);
    // Reading through the iterator uses the stored pair and does not call the selector again.
    EXPECT_EQ(selected, (std::vector<int>{1, 2}));
}

TEST(EnumerableExtensionTest, TwoSourceZipEndsWithTheShorterAndAdvancesTheFirstSourceFirst) {
    const std::vector<int> three{1, 2, 3};
    const std::vector<int> five{10, 20, 30, 40, 50};
    const auto sum = [](int a, int b) { return a + b; };
    EXPECT_EQ(collect(EnumerableExtension::zipWith(three, five, sum)), (std::vector<int>{11, 22, 33}));

    int firstReached = 0;
    const auto countedFive = EnumerableExtension::zipWith(five, [&](int v) { ++firstReached; return v; });
    const auto zipped = EnumerableExtension::zipWith(countedFive, three, [](const Pair<int, int>& p, int b) {
        return p.a() + b;
    });
    EXPECT_EQ(collect(zipped), (std::vector<int>{11, 22, 33}));
    // The first source is advanced before the second. It has to produce its fourth element before
    // the shorter one is found to have ended, so swapping the sources changes which side effects
    // occur.
    EXPECT_EQ(firstReached, 4);

    firstReached = 0;
    const std::vector<int> none;
    EXPECT_TRUE(collect(EnumerableExtension::zipWith(none, countedFive, [](int a, const Pair<int, int>&) { return a; }))
                    .empty());
    // When the first source is empty, the second is not even started.
    EXPECT_EQ(firstReached, 0);
}

TEST(EnumerableExtensionTest, ZipWithIndexNumbersFromZeroAndNests) {
    const std::vector<std::string> source{"a", "b", "c"};
    const std::vector<Pair<std::int32_t, std::string>> expected{{0, "a"}, {1, "b"}, {2, "c"}};
    EXPECT_EQ(collect(EnumerableExtension::zipWithIndex(source)), expected);

    // Temporaries are held by the sequence made from them.
    const auto nested = EnumerableExtension::zipWithIndex(
        EnumerableExtension::zipWith(std::vector<int>{5, 6}, [](int v) { return v + 1; }));
    // The inner zip turns 5 into the pair (5, 6), and the outer one puts the index 0 in front of
    // it.
    const std::vector<Pair<std::int32_t, Pair<int, int>>> nestedExpected{{0, {5, 6}}, {1, {6, 7}}};
    EXPECT_EQ(collect(nested), nestedExpected);
    EXPECT_EQ(collect(nested), nestedExpected);
    // The selected values are 6 and 7, so the largest belongs to the entry with index 1.
    EXPECT_EQ(EnumerableExtension::firstMaxElement(nested, [](const auto& p) { return p.b().b(); }),
              nestedExpected[1]);
}

TEST(EnumerableExtensionTest, EnumerationsReleaseTheSourceCursorAtTheEndAndWhenAbandoned) {
    const std::vector<int> items{1, 2, 3};
    int alive = 0;
    // The sequence keeps the TrackedRange itself, but that still points at items and alive, so
    // both are declared first and outlive it.
    const auto indexed = EnumerableExtension::zipWithIndex(TrackedRange(&items, &alive));
    {
        auto it = indexed.begin();
        EXPECT_EQ(alive, 1);
        ++it;
        ++it;
        ++it;
        EXPECT_TRUE(it == std::default_sentinel);
        // The third increment runs past the last element. The source cursor must be released at
        // that moment, although the iterator itself is still in scope.
        EXPECT_EQ(alive, 0);
    }
    for (const auto& p : indexed) {
        EXPECT_EQ(alive, 1);
        // Leaving the loop early destroys its iterator, and that has to release the cursor of the
        // unfinished enumeration.
        if (p.a() == 1) break;
    }
    EXPECT_EQ(alive, 0);
}

TEST(EnumerableExtensionTest, AThrowingSelectorEndsThatEnumerationOnly) {
    const std::vector<int> items{1, 2, 3};
    // Captured by reference, so switching it off later changes what the same sequence does on its
    // next pass.
    bool fail = true;
    const auto zipped = EnumerableExtension::zipWith(items, [&](int v) {
        if (fail && v == 2) throw InvalidOperationException("boom");
        return v;
    });
    auto it = zipped.begin();
    try {
        ++it;
        FAIL() << "no exception";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.message(), "boom");
    }
    // The failed enumeration counts as finished. It neither stays at element 1 nor can be resumed
    // at 3.
    EXPECT_TRUE(it == std::default_sentinel);
    fail = false;
    // A new begin() starts with its own state, untouched by the earlier failure.
    EXPECT_EQ(collect(zipped).size(), 3u);
}

TEST(EnumerableExtensionTest, ConsumersOnSeveralThreadsEachGetAWholeEnumeration) {
    std::vector<int> items(200);
    for (int i = 0; i < 200; ++i) items[static_cast<std::size_t>(i)] = i;
    // One sequence is shared by the four threads, so progress has to be kept in the iterators; a
    // position stored in the sequence would mix their passes.
    const auto indexed = EnumerableExtension::zipWithIndex(items);
    std::atomic<int> complete{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            std::int64_t sum = 0;
            int count = 0;
            for (const auto& p : indexed) {
                // Each item equals its own index, so a mismatch reveals a skipped or repeated
                // step. Returning early leaves this thread out of the total.
                if (p.a() != p.b()) return;
                sum += p.b();
                ++count;
            }
            // The numbers 0 to 199 add up to 19900. Count and sum together confirm that the pass
            // was complete.
            if (count == 200 && sum == 199 * 200 / 2) ++complete;
        });
    }
    // Joining comes before the check so that the total is final, and before the locals captured by
    // reference go out of scope.
    for (auto& t : threads) t.join();
    EXPECT_EQ(complete.load(), 4);
}

}  // namespace
