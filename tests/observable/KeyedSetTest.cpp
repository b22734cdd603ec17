/*
 * Pins down what single mutations of a KeyedSet do: the content they leave, the reports they send,
 * the order in which those arrive, and the exception for a bad key. Tables of cases each start
 * from a new Watched, so neither content nor trails carry over from one case to the next. A
 * mutation that fails must leave both untouched.
 */
#include <gtest/gtest.h>

#include "tests/observable/KeyedSetFixture.h"

namespace {

using namespace KeyedSetFixture;

TEST(KeyedSetTest, ConstructionStoresEachValueUnderItsKeyWithoutEvents) {
    // Key 3 is given before key 1 to show that enumeration follows insertion order, not key order.
    const auto set = setOf({{3, "c"}, {1, "a"}});
    EXPECT_EQ(set->count(), 2);
    EXPECT_EQ(set->get(1).name, "a");
    EXPECT_EQ(valuesOf(*set), (Items{{3, "c"}, {1, "a"}}));
    // keyOf works the key out from the value alone; 9 is not in the set.
    EXPECT_EQ(set->keyOf(Item{9, "z"}), 9);
    EXPECT_THROW(setOf({{1, "a"}, {1, "b"}}), InvalidArgumentException);
}

TEST(KeyedSetTest, EachMutatorChangesStorageThenKeysValuesPairsThenReports) {
    const struct {
        const char* name;
        Items before;
        std::function<void(ItemSet&)> op;
        Items after;
        // Set trails name the key, view trails the position: adding {2, "b"} after one entry gives
        // "+2:2b" for the set, "+1:2" for the keys and "+1:2b" for the values. Updates leave the
        // keys trail empty, since the key stays where it is. In the indexer case the argument 1 is
        // ignored in favour of the item's own id, so entry 2 changes and entry 1 does not.
        Strings setTrail;
        Strings keysTrail;
        Strings valuesTrail;
    } cases[] = {
        {"add appends", {{1, "a"}}, [](ItemSet& s) { s.add({2, "b"}); }, {{1, "a"}, {2, "b"}}, {"+2:2b"}, {"+1:2"},
         {"+1:2b"}},
        {"remove by key", {{1, "a"}, {2, "b"}}, [](ItemSet& s) { s.remove(1); }, {{2, "b"}}, {"-1:1a"}, {"-0:1"},
         {"-0:1a"}},
        {"remove by value takes the entry under its key", {{1, "a"}}, [](ItemSet& s) { s.remove(Item{1, "other"}); },
         {}, {"-1:1a"}, {"-0:1"}, {"-0:1a"}},
        {"equal update reported", {{1, "a"}}, [](ItemSet& s) { s.update({1, "a"}); }, {{1, "a"}}, {"=1:1a<1a"}, {},
         {"=0:1a<1a"}},
        {"upsert adds a new key", {{1, "a"}}, [](ItemSet& s) { s.upsert({5, "e"}); }, {{1, "a"}, {5, "e"}},
         {"+5:5e"}, {"+1:5"}, {"+1:5e"}},
        {"indexer stores under the value's own key", {{1, "a"}, {2, "b"}},
         [](ItemSet& s) { s.set(1, Item{2, "B"}); }, {{1, "a"}, {2, "B"}}, {"=2:2B<2b"}, {}, {"=1:2B<2b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Watched w(c.before);
        c.op(*w.set);
        EXPECT_EQ(valuesOf(*w.set), c.after);
        EXPECT_EQ(w.shadow.trail(), c.setTrail);
        EXPECT_EQ(w.keys.trail(), c.keysTrail);
        EXPECT_EQ(w.values.trail(), c.valuesTrail);
    }
}

TEST(KeyedSetTest, RemovalReachesKeysValuesPairsBeforeTheSet) {
    // One shared log takes entries from four separate events, so their relative order can be
    // compared. The set's listener comes last and reads a count of 0, which shows that storage
    // changed before it was told.
    const auto set = setOf({{1, "a"}});
    Strings log;
    auto r1 = set->keys()->onRemoved().register_([&](std::int32_t, int) { log.push_back("keys"); });
    auto r2 = set->values()->onRemoved().register_([&](std::int32_t, const Item&) { log.push_back("values"); });
    auto r3 = set->pairs()->onRemoved().register_([&](std::int32_t, const P&) { log.push_back("pairs"); });
    auto r4 = set->onRemoved().register_([&](int key, const Item& old) {
        log.push_back("set " + std::to_string(key) + old.name + " count " + std::to_string(set->count()));
    });
    set->remove(1);
    EXPECT_EQ(log, (Strings{"keys", "values", "pairs", "set 1a count 0"}));
}

TEST(KeyedSetTest, FailedMutationChangesAndReportsNothing) {
    const struct {
        const char* name;
        std::function<void(ItemSet&)> op;
        bool keyNotFound;  // else InvalidArgumentException
    } cases[] = {
        {"add of a present key", [](ItemSet& s) { s.add({1, "x"}); }, false},
        {"remove of an absent key", [](ItemSet& s) { s.remove(7); }, true},
        {"update of an absent key", [](ItemSet& s) { s.update({7, "x"}); }, true},
        {"get of an absent key", [](ItemSet& s) { static_cast<void>(s.get(7)); }, true},
        {"addRange meets a present key first", [](ItemSet& s) { KeyedSetExtension::addRange(s, Items{{1, "x"}}); }, false},
        {"removeRange meets an absent key first", [](ItemSet& s) { KeyedSetExtension::removeRange(s, std::vector<int>{7}); },
         true},
        {"copy-edit of an absent key", [](ItemSet& s) { KeyedSetExtension::update(s, 7, [](Item&) {}); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Watched w({{1, "a"}});
        // The catch clause that runs tells which exception came; one of another type leaves the
        // test body and fails the test. The range cases fail on their first element, so there is
        // no earlier element whose change would remain.
        try {
            c.op(*w.set);
            ADD_FAILURE() << "no exception";
        } catch (const KeyNotFoundException&) {
            EXPECT_TRUE(c.keyNotFound);
        } catch (const InvalidArgumentException&) {
            EXPECT_FALSE(c.keyNotFound);
        }
        EXPECT_EQ(valuesOf(*w.set), (Items{{1, "a"}}));
        // The sum covers the set and its three views, so a single stray report from one of them
        // fails the case.
        EXPECT_EQ(w.shadow.notifications() + w.keys.notifications() + w.values.notifications() + w.pairs.notifications(), 0);
    }
}

}  // namespace
