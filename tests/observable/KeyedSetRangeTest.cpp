/*
 * Exercises the operations that touch many entries of a KeyedSet at once, and what live views and
 * a cursor do when the set changes under them. Watched sets are judged by their final content and
 * by the recorded trails, where order counts as much as the entries. In a set trail + adds, -
 * removes, = updates (new<old), and square brackets enclose one batch.
 */
#include <gtest/gtest.h>

#include "tests/observable/KeyedSetFixture.h"

namespace {

using namespace KeyedSetFixture;

TEST(KeyedSetTest, RangeOperationsStopAtTheFirstFailureKeepingWhatCameBefore) {
    Watched w({{1, "a"}});
    EXPECT_THROW(KeyedSetExtension::addRange(*w.set, Items{{2, "b"}, {1, "x"}, {3, "c"}}), InvalidArgumentException);
    // Key 1 goes, 9 is missing and ends the call, so 2 is never reached. That is why the upsert
    // below updates 2 but adds 4.
    EXPECT_THROW(KeyedSetExtension::removeRange(*w.set, std::vector<int>{1, 9, 2}), KeyNotFoundException);
    KeyedSetExtension::upsertRange(*w.set, Items{{2, "B"}, {4, "d"}});
    EXPECT_EQ(valuesOf(*w.set), (Items{{2, "B"}, {4, "d"}}));
    EXPECT_EQ(w.shadow.trail(), (Strings{"+2:2b", "-1:1a", "=2:2B<2b", "+4:4d"}));
}

TEST(KeyedSetTest, RemoveAllReportsOneBatchOnAnAlreadyEmptySet) {
    Watched w({{1, "a"}, {2, "b"}, {3, "c"}});
    std::vector<std::int32_t> countsSeen;
    auto r1 = w.set->values()->onRemoved().register_([&](std::int32_t, const Item&) { countsSeen.push_back(w.set->count()); });
    auto r2 = w.set->onChanged().register_([&](const ChangeListPtr<int, Item>&) { countsSeen.push_back(w.set->count()); });
    w.set->removeAll();
    // Three value removals and one batch make four calls, and each already sees the count at 0:
    // storage is emptied before the first report.
    EXPECT_EQ(countsSeen, (std::vector<std::int32_t>{0, 0, 0, 0}));
    // The values view reports from the back, so each index is right for a listener replaying the
    // removals, while the set's own batch keeps storage order.
    EXPECT_EQ(w.values.trail(), (Strings{"-2:3c", "-1:2b", "-0:1a"}));
    EXPECT_EQ(w.shadow.trail(), (Strings{"[", "-1:1a", "-2:2b", "-3:3c", "]"}));
    EXPECT_FALSE(w.set->containsKey(1));
    // An empty set reports nothing at all, not even an empty batch.
    w.set->removeAll();
    EXPECT_EQ(w.shadow.batches(), 1);
}

TEST(KeyedSetTest, RemoveAllInsideABulkJoinsItsBatch) {
    Watched w({{1, "a"}});
    w.set->bulk([&] {
        w.set->add({2, "b"});
        w.set->removeAll();
        w.set->add({3, "c"});
    });
    // The inner removeAll opens no second bracket, and entry 2, added and removed within the bulk,
    // is still reported both ways. The keys view below reports singly, without brackets.
    EXPECT_EQ(w.shadow.trail(), (Strings{"[", "+2:2b", "-1:1a", "-2:2b", "+3:3c", "]"}));
    EXPECT_EQ(w.keys.trail(), (Strings{"+1:2", "-1:2", "-0:1", "+0:3"}));
    EXPECT_EQ(valuesOf(*w.set), (Items{{3, "c"}}));
}

TEST(KeyedSetTest, LiveValuesFollowStorageOrderAndEqualValuesShareAPosition) {
    // Equality by value alone, so two keys can hold equal values.
    struct Tagged {
        std::string key;
        int value;
        bool operator==(const Tagged& o) const { return value == o.value; }
    };
    auto tagged = KeyedSet<std::string, Tagged>::create([](const Tagged& t) { return t.key; });
    tagged->add({"a", 1});
    tagged->add({"x", 9});
    tagged->add({"b", 1});
    tagged->remove(std::string("x"));
    const auto values = tagged->values();
    ASSERT_EQ(values->count(), 2);
    EXPECT_EQ(values->get(0).key, "a");
    // Values are now [1, 1] under keys a and b. The view looks for b's old value 1 and finds it
    // first at position 0, so that slot becomes 2 although b is the second key.
    tagged->update({"b", 2});
    EXPECT_EQ(values->get(0).value, 2);  // the first element equal to b's old value
    EXPECT_EQ(values->get(1).value, 1);
    EXPECT_EQ(items(tagged->keys()), (Strings{"a", "b"}));
    tagged->add({"c", 3});
    EXPECT_EQ(values->get(2).key, "c");
}

TEST(KeyedSetTest, ReplaceAllUpsertsThenRemovesWhatTheReplacementLacks) {
    Watched w({{1, "a"}, {2, "b"}, {3, "c"}});
    // Entry 2 is reported as an update although its value is equal. Removals come last, in storage
    // order.
    ObservableExtension::replaceAll(*w.set, Items{{2, "b"}, {4, "d"}});
    EXPECT_EQ(w.shadow.trail(), (Strings{"=2:2b<2b", "+4:4d", "-1:1a", "-3:3c"}));
    EXPECT_EQ(valuesOf(*w.set), (Items{{2, "b"}, {4, "d"}}));
    // Two values with one key: added with the first, updated with the second.
    w.shadow.clearTrail();
    ObservableExtension::replaceAll(*w.set, Items{{5, "e"}, {5, "E"}});
    EXPECT_EQ(w.shadow.trail(), (Strings{"+5:5e", "=5:5E<5e", "-2:2b", "-4:4d"}));
}

TEST(KeyedSetTest, ThrowingListenersLetRemoveAllFinish) {
    LumTest::LogCapture quiet;
    Watched w({{1, "a"}, {2, "b"}});
    // This listener throws on each key removed, yet the values, pairs and set must still get their
    // reports; the failures surface only once the set is empty.
    auto r1 = w.set->keys()->onRemoved().register_([](std::int32_t, int) { throw std::runtime_error("keys"); });
    auto r2 = w.set->onChanged().register_([](const ChangeListPtr<int, Item>&) { throw std::runtime_error("set"); });
    EXPECT_THROW(w.set->removeAll(), concurrent::EventFireExecption);
    EXPECT_EQ(w.set->count(), 0);
    EXPECT_EQ(w.keys.mirror(), std::vector<int>{});
    EXPECT_EQ(w.values.mirror(), Items{});
    EXPECT_EQ(w.pairs.mirror(), std::vector<P>{});
    EXPECT_EQ(w.shadow.trail(), (Strings{"[", "-1:1a", "-2:2b", "]"}));
}

TEST(KeyedSetTest, EnumeratorFailsAfterAChange) {
    const auto set = setOf({{1, "a"}, {2, "b"}});
    auto cursor = set->itor();
    ASSERT_TRUE(cursor->moveNext());
    // The cursor stands on entry 1 and has not reached 2, but any removal is enough to make its
    // next move throw instead of returning false.
    set->remove(2);
    EXPECT_THROW(static_cast<void>(cursor->moveNext()), InvalidOperationException);
}

}  // namespace
