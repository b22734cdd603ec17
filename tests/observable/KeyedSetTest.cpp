#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/datastructure/Pair.h"
#include "framework/observable/KeyedSet.h"
#include "framework/observable/KeyedSetExtension.h"
#include "framework/observable/ObservableExtension.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MapShadow.h"
#include "tests/support/SeqShadow.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;

// A saved record by value: the key is its id.
struct Item {
    int id = 0;
    std::string name;
    friend bool operator==(const Item&, const Item&) = default;
    [[nodiscard]] std::string toString() const { return std::to_string(id) + name; }
};
using Items = std::vector<Item>;
using ItemSet = KeyedSet<int, Item>;
using P = datastructure::Pair<int, Item>;

std::shared_ptr<ItemSet> setOf(const Items& items) {
    return ItemSet::create(items, [](const Item& item) { return item.id; });
}

Items valuesOf(const ItemSet& set) {
    Items out;
    for (const auto& [key, value] : set) out.push_back(value);
    return out;
}

template <class T>
std::vector<T> items(const SeqPtr<T>& seq) {
    std::vector<T> out;
    for (std::int32_t i = 0; i < seq->count(); ++i) out.push_back(seq->get(i));
    return out;
}

struct Watched {
    explicit Watched(const Items& content)
        : set(setOf(content)), shadow(set), keys(set->keys()), values(set->values()), pairs(set->pairs()) {}
    std::shared_ptr<ItemSet> set;
    LumTest::MapShadow<int, Item> shadow;
    LumTest::SeqShadow<int> keys;
    LumTest::SeqShadow<Item> values;
    LumTest::SeqShadow<P> pairs;
};

TEST(KeyedSetTest, ConstructionStoresEachValueUnderItsKeyWithoutEvents) {
    const auto set = setOf({{3, "c"}, {1, "a"}});
    EXPECT_EQ(set->count(), 2);
    EXPECT_EQ(set->get(1).name, "a");
    EXPECT_EQ(valuesOf(*set), (Items{{3, "c"}, {1, "a"}}));
    EXPECT_EQ(set->keyOf(Item{9, "z"}), 9);
    EXPECT_THROW(setOf({{1, "a"}, {1, "b"}}), InvalidArgumentException);
}

TEST(KeyedSetTest, EachMutatorChangesStorageThenKeysValuesPairsThenReports) {
    const struct {
        const char* name;
        Items before;
        std::function<void(ItemSet&)> op;
        Items after;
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
        try {
            c.op(*w.set);
            ADD_FAILURE() << "no exception";
        } catch (const KeyNotFoundException&) {
            EXPECT_TRUE(c.keyNotFound);
        } catch (const InvalidArgumentException&) {
            EXPECT_FALSE(c.keyNotFound);
        }
        EXPECT_EQ(valuesOf(*w.set), (Items{{1, "a"}}));
        EXPECT_EQ(w.shadow.notifications() + w.keys.notifications() + w.values.notifications() + w.pairs.notifications(), 0);
    }
}

TEST(KeyedSetTest, RangeOperationsStopAtTheFirstFailureKeepingWhatCameBefore) {
    Watched w({{1, "a"}});
    EXPECT_THROW(KeyedSetExtension::addRange(*w.set, Items{{2, "b"}, {1, "x"}, {3, "c"}}), InvalidArgumentException);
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
    EXPECT_EQ(countsSeen, (std::vector<std::int32_t>{0, 0, 0, 0}));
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
    tagged->update({"b", 2});
    EXPECT_EQ(values->get(0).value, 2);  // the first element equal to b's old value
    EXPECT_EQ(values->get(1).value, 1);
    EXPECT_EQ(items(tagged->keys()), (Strings{"a", "b"}));
    tagged->add({"c", 3});
    EXPECT_EQ(values->get(2).key, "c");
}

TEST(KeyedSetTest, ReplaceAllUpsertsThenRemovesWhatTheReplacementLacks) {
    Watched w({{1, "a"}, {2, "b"}, {3, "c"}});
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
    set->remove(2);
    EXPECT_THROW(static_cast<void>(cursor->moveNext()), InvalidOperationException);
}

}  // namespace
