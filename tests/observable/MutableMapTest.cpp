/*
 * Checks MutableMap together with the live sequences of its keys, values and pairs. A mutation
 * changes the storage first, then the live sequences, then fires the map's own event; clear
 * differs, as it delivers its batch while the entries are still stored. Most tests fill a map,
 * attach shadows and only then act, so the trails show the action alone. Further tests cover
 * listeners that throw or change the map during delivery, cursors, overriding in a subclass and
 * lifetime.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/EventFireExecption.h"
#include "framework/foundation/datastructure/Pair.h"
#include "framework/observable/MutableMap.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MapShadow.h"
#include "tests/support/SeqShadow.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;
using IntMap = MutableMap<std::string, int>;
using Entries = std::vector<std::pair<std::string, int>>;
using P = datastructure::Pair<std::string, int>;

// Adds the entries one at a time, so the storage takes the order of the list; a repeated key would
// throw from add.
std::shared_ptr<IntMap> mapOf(const Entries& entries) {
    auto map = IntMap::create();
    for (const auto& [k, v] : entries) map->add(k, v);
    return map;
}

// Reads by position at the moment of the call, so the result is a copy that later changes to a
// live sequence do not touch.
template <class T>
std::vector<T> items(const SeqPtr<T>& seq) {
    std::vector<T> out;
    for (std::int32_t i = 0; i < seq->count(); ++i) out.push_back(seq->get(i));
    return out;
}

// Goes through the map's own enumeration, which gives storage order, so comparing the result
// checks order as well as content.
Entries entriesOf(const IntMap& map) {
    Entries out;
    for (const auto& entry : map) out.push_back(entry);
    return out;
}

// Shadows of the map and of its three live sequences, which read them first.
struct Watched {
    explicit Watched(const Entries& entries)
        : map(mapOf(entries)), shadow(map), keys(map->keys()), values(map->values()), pairs(map->pairs()) {}
    // Must stay the first member: members are initialised in the order they are declared, and the
    // four shadows below are built from this map.
    std::shared_ptr<IntMap> map;
    LumTest::MapShadow<std::string, int> shadow;
    LumTest::SeqShadow<std::string> keys;
    LumTest::SeqShadow<int> values;
    LumTest::SeqShadow<P> pairs;
};

TEST(MutableMapTest, EachMutatorChangesStorageThenLiveSequencesThenReports) {
    // The four trails describe one action from four sides. The keys and values trails use
    // positions, so +1:b is b added at position 1, while the map's trail uses keys, as in =a:5<1.
    // An update leaves the keys trail empty because the key and its position stay.
    const struct {
        const char* name;
        Entries before;
        std::function<void(IntMap&)> op;
        Entries after;
        Strings mapTrail;
        Strings keysTrail;
        Strings valuesTrail;
        Strings pairsTrail;
    } cases[] = {
        {"add on empty", {}, [](IntMap& m) { m.add("k", 1); }, {{"k", 1}}, {"+k:1"}, {"+0:k"}, {"+0:1"}, {"+0:(k, 1)"}},
        {"add appends", {{"a", 1}}, [](IntMap& m) { m.add("b", 2); }, {{"a", 1}, {"b", 2}}, {"+b:2"}, {"+1:b"}, {"+1:2"},
         {"+1:(b, 2)"}},
        {"remove closes the gap", {{"a", 1}, {"b", 2}, {"c", 3}}, [](IntMap& m) { m.remove("b"); },
         {{"a", 1}, {"c", 3}}, {"-b:2"}, {"-1:b"}, {"-1:2"}, {"-1:(b, 2)"}},
        {"update keeps the position", {{"a", 1}, {"b", 2}}, [](IntMap& m) { m.update("a", 5); },
         {{"a", 5}, {"b", 2}}, {"=a:5<1"}, {}, {"=0:5<1"}, {"=0:(a, 5)<(a, 1)"}},
        {"equal upsert reported", {{"a", 1}}, [](IntMap& m) { m.upsert("a", 1); }, {{"a", 1}}, {"=a:1<1"}, {},
         {"=0:1<1"}, {"=0:(a, 1)<(a, 1)"}},
        {"upsert of a new key adds", {{"a", 1}}, [](IntMap& m) { m.upsert("z", 0); }, {{"a", 1}, {"z", 0}}, {"+z:0"},
         {"+1:z"}, {"+1:0"}, {"+1:(z, 0)"}},
        {"indexer set upserts", {{"a", 1}}, [](IntMap& m) { m.set("a", 2); }, {{"a", 2}}, {"=a:2<1"}, {}, {"=0:2<1"},
         {"=0:(a, 2)<(a, 1)"}},
        {"re-added key goes last", {{"a", 1}, {"b", 2}}, [](IntMap& m) { m.remove("a"); m.add("a", 1); },
         {{"b", 2}, {"a", 1}}, {"-a:1", "+a:1"}, {"-0:a", "+1:a"}, {"-0:1", "+1:1"}, {"-0:(a, 1)", "+1:(a, 1)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The starting entries are added before the shadows exist, so they do not show in the
        // trails.
        Watched w(c.before);
        c.op(*w.map);
        EXPECT_EQ(entriesOf(*w.map), c.after);
        EXPECT_EQ(w.shadow.trail(), c.mapTrail);
        EXPECT_EQ(w.keys.trail(), c.keysTrail);
        EXPECT_EQ(w.values.trail(), c.valuesTrail);
        EXPECT_EQ(w.pairs.trail(), c.pairsTrail);
    }
}

TEST(MutableMapTest, LiveSequencesReportBeforeTheMapWithTheEntryStored) {
    auto map = IntMap::create();
    Strings log;
    // A live sequence is made when it is first read, so all three are fetched before the addition
    // they are to report.
    const auto keys = map->keys();
    const auto values = map->values();
    const auto pairs = map->pairs();
    // Asks the map itself during the first report, which shows that the entry is stored before the
    // first live sequence speaks.
    auto r1 = keys->onAdded().register_([&](std::int32_t i, const std::string& k) {
        log.push_back("keys " + std::to_string(i) + k + (map->containsKey("k") ? " stored" : " absent"));
    });
    auto r2 = values->onAdded().register_([&](std::int32_t i, int v) { log.push_back("values " + std::to_string(i) + std::to_string(v)); });
    auto r3 = pairs->onAdded().register_([&](std::int32_t i, const P& p) { log.push_back("pairs " + std::to_string(i) + p.toString()); });
    auto r4 = map->onAdded().register_([&](const std::string& k, int v) { log.push_back("map " + k + std::to_string(v)); });
    map->add("k", 7);
    // The order is part of the contract checked here: keys, values and pairs first, the map's
    // listener last. A listener of the map can therefore rely on live sequences that already
    // include the new entry.
    EXPECT_EQ(log, (Strings{"keys 0k stored", "values 07", "pairs 0(k, 7)", "map k7"}));
}

TEST(MutableMapTest, FailedMutationChangesAndReportsNothing) {
    const struct {
        const char* name;
        std::function<void(IntMap&)> op;
        bool keyNotFound;  // else InvalidArgumentException
    } cases[] = {
        {"add of a present key", [](IntMap& m) { m.add("a", 9); }, false},
        {"remove of an absent key", [](IntMap& m) { m.remove("x"); }, true},
        {"update of an absent key", [](IntMap& m) { m.update("x", 1); }, true},
        {"get of an absent key", [](IntMap& m) { static_cast<void>(m.get("x")); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share the entry a, so the add case meets a present key and the cases with x an
        // absent one.
        Watched w({{"a", 1}});
        try {
            c.op(*w.map);
            // Reached only if the operation did not throw; without it such a case would pass
            // unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const KeyNotFoundException& e) {
            EXPECT_TRUE(c.keyNotFound) << e.message();
            EXPECT_EQ(e.message(), "The given key 'x' was not present in the dictionary.");
        } catch (const InvalidArgumentException& e) {
            EXPECT_FALSE(c.keyNotFound) << e.message();
            EXPECT_EQ(e.message(), "An item with the same key has already been added. Key: a");
        }
        EXPECT_EQ(entriesOf(*w.map), (Entries{{"a", 1}}));
        // None of the four counters can make up for another, so a sum of zero means that not one
        // of them was told anything.
        EXPECT_EQ(w.shadow.notifications() + w.keys.notifications() + w.values.notifications() + w.pairs.notifications(), 0);
    }
}

TEST(MutableMapTest, TryGetValueGivesTheDefaultForAnAbsentKey) {
    const auto map = mapOf({{"a", 4}});
    // Starts at 99 so that a value left unwritten would show. The failed lookup further down must
    // replace the 4 with 0, not leave it standing.
    int value = 99;
    EXPECT_TRUE(map->tryGetValue("a", value));
    EXPECT_EQ(value, 4);
    EXPECT_FALSE(map->tryGetValue("b", value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(map->containsKey("b"));
}

TEST(MutableMapTest, EqualValuesAreLocatedByTheFirstEqualElement) {
    // Both entries have the value 1. The values sequence finds the element to change by its old
    // value, so updating b changes position 0 and gives 2, 1, although b is the second key.
    Watched w({{"a", 1}, {"b", 1}});
    w.map->update("b", 2);
    EXPECT_EQ(w.values.trail(), (Strings{"=0:2<1"}));
    EXPECT_EQ(items(w.map->values()), (std::vector<int>{2, 1}));
    // Keys and values no longer match by position here: a stands first, but its 1 is second among
    // the values. Code that needs both should read pairs, where the key is part of each element
    // and tells equal values apart.
    EXPECT_EQ(items(w.map->keys()), (Strings{"a", "b"}));
    EXPECT_EQ(items(w.map->pairs()), (std::vector<P>{P("a", 1), P("b", 2)}));
    // The first 1 among the values is now at position 1, so removing a takes that one and leaves
    // 2, which is what b holds.
    w.map->remove("a");
    EXPECT_EQ(items(w.map->values()), (std::vector<int>{2}));
    EXPECT_EQ(items(w.map->pairs()), (std::vector<P>{P("b", 2)}));
}

TEST(MutableMapTest, LiveSequenceIsMadeOnFirstReadInStorageOrder) {
    auto map = mapOf({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}});
    // The removal closes the gap, giving a, c, d. Adding b again puts it last, and dropping a
    // leaves c, d, b.
    map->remove("b");
    map->add("b", 5);
    map->remove("a");
    EXPECT_EQ(entriesOf(*map), (Entries{{"c", 3}, {"d", 4}, {"b", 5}}));
    // This first read comes after the changes above, so the sequence has to be filled from the
    // storage as it stands now.
    const auto values = map->values();
    EXPECT_EQ(items(values), (std::vector<int>{3, 4, 5}));
    // A second read returns the same object, so listeners registered through either pointer hear
    // the same changes.
    EXPECT_EQ(map->values(), values);
    Strings keys;
    for (const std::string& k : map->getKeys()) keys.push_back(k);
    EXPECT_EQ(keys, (Strings{"c", "d", "b"}));
    // The sequence fetched earlier follows on by itself and need not be read from the map again.
    map->add("e", 6);
    EXPECT_EQ(items(values), (std::vector<int>{3, 4, 5, 6}));
}

TEST(MutableMapTest, ClearDeliversOneBatchWhileTheStorageStillHoldsTheEntries) {
    Watched w({{"a", 1}, {"b", 2}});
    // Starts at -1, which no count can be, so a listener that never ran would be noticed.
    std::int32_t countSeen = -1;
    std::int32_t keysSeen = -1;
    bool stillReadable = false;
    // Reads the map from inside the batch's delivery, the only moment at which the old entries and
    // the emptied live sequences can be seen together.
    auto r = w.map->onChanged().register_([&](const ChangeListPtr<std::string, int>&) {
        countSeen = w.map->count();
        keysSeen = w.map->keys()->count();
        stillReadable = w.map->get("b") == 2 && entriesOf(*w.map).size() == 2;
    });
    w.map->clear();
    EXPECT_EQ(countSeen, 2);
    // The live sequences are already empty when the batch arrives, while the map still counts two
    // entries and can look them up. A listener that needs the old entries has to read the map.
    EXPECT_EQ(keysSeen, 0);
    EXPECT_TRUE(stillReadable);
    EXPECT_EQ(w.map->count(), 0);
    EXPECT_EQ(w.shadow.trail(), (Strings{"[", "-a:1", "-b:2", "]"}));
    // The live sequences lose their elements from the last to the first, b at position 1 and then
    // a at 0, whereas the map's batch lists the removals in storage order.
    EXPECT_EQ(w.keys.trail(), (Strings{"-1:b", "-0:a"}));
    EXPECT_EQ(w.values.trail(), (Strings{"-1:2", "-0:1"}));
    w.shadow.verify();
}

TEST(MutableMapTest, BatchesOfRangeAndClearOperations) {
    // Every case must give exactly one batch, even when there is nothing to clear or add. In the
    // case with n twice, the second pair finds n already stored and is reported as an update from
    // 1 to 2.
    const struct {
        const char* name;
        Entries before;
        std::function<void(IntMap&)> op;
        Entries after;
        Strings trail;
    } cases[] = {
        {"clear of an empty map", {}, [](IntMap& m) { m.clear(); }, {}, {"[", "]"}},
        {"addRange of nothing", {}, [](IntMap& m) { m.addRange(Entries{}); }, {}, {"[", "]"}},
        {"addRange in input order", {{"a", 1}}, [](IntMap& m) { m.addRange({{"c", 3}, {"b", 2}}); },
         {{"a", 1}, {"c", 3}, {"b", 2}}, {"[", "+c:3", "+b:2", "]"}},
        {"upsertRange with a key twice", {}, [](IntMap& m) { m.upsertRange({{"n", 1}, {"n", 2}}); }, {{"n", 2}},
         {"[", "+n:1", "=n:2<1", "]"}},
        {"clear inside a bulk, then add", {{"a", 1}},
         [](IntMap& m) {
             // clear opens no batch of its own inside a bulk: its removal and the addition of z
             // share one pair of brackets, and z is still there at the end.
             m.bulk([&] {
                 m.clear();
                 m.add("z", 9);
             });
         },
         {{"z", 9}}, {"[", "-a:1", "+z:9", "]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto map = mapOf(c.before);
        LumTest::MapShadow<std::string, int> shadow(map);
        c.op(*map);
        shadow.verify();
        EXPECT_EQ(entriesOf(*map), c.after);
        EXPECT_EQ(shadow.trail(), c.trail);
        EXPECT_EQ(shadow.batches(), 1);
    }
}

TEST(MutableMapTest, AddRangeStopsAtAPresentKeyAndDeliversWhatCameBefore) {
    const auto map = mapOf({{"a", 1}});
    LumTest::MapShadow<std::string, int> shadow(map);
    // The pairs are taken in order: b is stored, a is already present and throws, and c is never
    // reached. What was done before the failure stays, and its batch is still closed and
    // delivered.
    EXPECT_THROW(map->addRange({{"b", 2}, {"a", 3}, {"c", 4}}), InvalidArgumentException);
    EXPECT_EQ(entriesOf(*map), (Entries{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(shadow.trail(), (Strings{"[", "+b:2", "]"}));
}

TEST(MutableMapTest, EnumerationFailsAfterAnAdditionOrRemovalButNotAnUpdate) {
    // Additions and removals invalidate a running enumeration. An update only replaces a value in
    // place, so the cursor can go on.
    const struct {
        const char* name;
        std::function<void(IntMap&)> op;
        bool fails;
    } cases[] = {
        {"add", [](IntMap& m) { m.add("z", 0); }, true},
        {"remove", [](IntMap& m) { m.remove("b"); }, true},
        {"clear", [](IntMap& m) { m.clear(); }, true},
        {"update", [](IntMap& m) { m.update("a", 7); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto map = mapOf({{"a", 1}, {"b", 2}});
        // Two kinds of cursor are open before the change, one over entries and one over keys; both
        // must notice it.
        auto entries = map->itor();
        auto keys = map->getKeys().begin();
        // Puts the entry cursor on a, so that the next step after an update has to give b.
        ASSERT_TRUE(entries->moveNext());
        c.op(*map);
        if (c.fails) {
            // In the case that removes b, the cursor has no entry left to reach, and it still
            // throws and does not simply report the end.
            EXPECT_THROW(static_cast<void>(entries->moveNext()), InvalidOperationException);
            EXPECT_THROW(++keys, InvalidOperationException);
        } else {
            EXPECT_TRUE(entries->moveNext());
            EXPECT_EQ(entries->current(), (std::pair<std::string, int>("b", 2)));
        }
    }
}

// A listener that throws never cuts a mutation short: the other live
// sequences and the map's own report still happen, then the failures leave.
TEST(MutableMapTest, ThrowingListenersLetTheMutationFinish) {
    // The trails of pairs and of the map are those a change without failures would give. This is
    // how the test shows that a throwing listener keeps nobody else from being told.
    const struct {
        const char* name;
        bool keysThrow;
        bool mapThrows;
        Entries before;
        std::function<void(IntMap&)> op;
        Entries after;
        Strings pairsTrail;
        Strings mapTrail;
    } cases[] = {
        {"keys listener on add", true, false, {{"a", 1}}, [](IntMap& m) { m.add("b", 2); }, {{"a", 1}, {"b", 2}},
         {"+1:(b, 2)"}, {"+b:2"}},
        {"keys and map listeners on remove", true, true, {{"a", 1}}, [](IntMap& m) { m.remove("a"); }, {},
         {"-0:(a, 1)"}, {"-a:1"}},
        {"map listener on update", false, true, {{"a", 1}}, [](IntMap& m) { m.update("a", 3); }, {{"a", 3}},
         {"=0:(a, 3)<(a, 1)"}, {"=a:3<1"}},
        {"batch listener on clear", false, true, {{"a", 1}}, [](IntMap& m) { m.clear(); }, {}, {"-0:(a, 1)"},
         {"[", "-a:1", "]"}},
        {"keys listener on clear", true, false, {{"a", 1}, {"b", 2}}, [](IntMap& m) { m.clear(); }, {},
         {"-1:(b, 2)", "-0:(a, 1)"}, {"[", "-a:1", "-b:2", "]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LumTest::LogCapture quiet;
        Watched w(c.before);
        // Makes a listener that accepts any arguments, so the same helper fits events with
        // different signatures, such as position and key or key, new and old value.
        const auto fail = [](const char* text) { return [text](auto&&...) { throw std::runtime_error(text); }; };
        std::vector<concurrent::RegistrationPtr> regs;
        // Registering for additions and removals covers both operations in the table that touch
        // the keys.
        if (c.keysThrow) {
            regs.push_back(w.map->keys()->onAdded().register_(fail("keys")));
            regs.push_back(w.map->keys()->onRemoved().register_(fail("keys")));
        }
        // The cases with a failing map listener remove, update or clear, so no listener for
        // additions is needed. A clear reaches only the batch listener, which is why it counts as
        // one failure and not two.
        if (c.mapThrows) {
            regs.push_back(w.map->onRemoved().register_(fail("map")));
            regs.push_back(w.map->onUpdated().register_(fail("map")));
            regs.push_back(w.map->onChanged().register_(fail("map")));
        }
        std::exception_ptr thrown;
        try {
            c.op(*w.map);
        } catch (...) {
            thrown = std::current_exception();
        }
        // Has to stop the test here, because rethrowing an empty exception pointer is undefined.
        ASSERT_TRUE(thrown);
        // Several failures leave together, one leaves unchanged.
        const std::size_t expected = c.keysThrow && c.mapThrows ? 2u : (c.keysThrow ? c.before.size() : 1u);
        try {
            std::rethrow_exception(thrown);
        } catch (const concurrent::EventFireExecption& e) {
            EXPECT_EQ(e.exceptions().size(), expected);
        } catch (const std::runtime_error& e) {
            // A plain runtime_error may arrive only where exactly one listener call failed; two or
            // more must come wrapped together.
            EXPECT_EQ(expected, 1u);
            EXPECT_EQ(std::string(e.what()), c.keysThrow ? "keys" : "map");
        }
        // Compares the shadow with the map after the failures, before the final content is
        // checked.
        w.shadow.verify();
        EXPECT_EQ(entriesOf(*w.map), c.after);
        EXPECT_EQ(w.pairs.trail(), c.pairsTrail);
        EXPECT_EQ(w.shadow.trail(), c.mapTrail);
    }
}

TEST(MutableMapTest, AdditionByAListenerOfTheSameEventIsQueuedAnotherKindArrivesAtOnce) {
    LumTest::LogCapture quiet;
    auto map = mapOf({{"r", 0}});
    LumTest::MapShadow<std::string, int> shadow(map);
    Strings log;
    // Logs the count at the moment of delivery, which shows how far the storage had got by then.
    auto added = map->onAdded().register_([&](const std::string& k, int) {
        log.push_back("added " + k + " count " + std::to_string(map->count()));
        // The test for a keeps the nested addition from setting off another one.
        if (k == "a") map->add("nested", 1);
    });
    auto removed = map->onRemoved().register_([&](const std::string& k, int) {
        log.push_back("removed " + k);
        // This adds from within a removal. Additions are a different event that is not being fired
        // at this moment, so the listener above runs before this call returns.
        map->add("fromRemove", 2);
        log.push_back("after add");
    });
    map->add("a", 0);
    map->remove("r");
    // Adding a gives count 2, and nested is stored at once but reported afterwards with count 3.
    // Removing r brings the count to 2, fromRemove makes it 3, and its report comes before the
    // line after add.
    EXPECT_EQ(log, (Strings{"added a count 2", "added nested count 3", "removed r", "added fromRemove count 3",
                            "after add"}));
    EXPECT_TRUE(quiet.contains("Recursive SmartEvent Fire - Queuing Fire"));
}

TEST(MutableMapTest, NestedAddFromALiveKeysListenerRunsAllItsSteps) {
    auto map = IntMap::create();
    const auto keys = map->keys();
    const auto values = map->values();
    // Runs when outer is stored and listed among the keys but has not yet reached the values,
    // which are updated after the keys.
    auto reg = keys->onAdded().register_([&](std::int32_t, const std::string& k) {
        if (k == "outer") map->add("inner", 2);
    });
    LumTest::LogCapture quiet;
    map->add("outer", 1);
    // The nested addition goes through all its steps first, so 2 enters the values before the
    // interrupted addition of outer appends 1. Keys and storage have outer first, so positions in
    // keys and values do not match after such nesting.
    EXPECT_EQ(items(keys), (Strings{"outer", "inner"}));
    EXPECT_EQ(items(values), (std::vector<int>{2, 1}));
    EXPECT_EQ(entriesOf(*map), (Entries{{"outer", 1}, {"inner", 2}}));
}

// While the clear's batch is delivered the map still holds the old entries,
// so a shadow cannot follow this case; the end state is checked instead.
TEST(MutableMapTest, EntryAddedDuringTheClearBatchStays) {
    const auto map = mapOf({{"a", 1}});
    LumTest::SeqShadow<std::string> keys(map->keys());
    // Runs while a is still stored. The check for late keeps the listener from adding the key
    // again if it is called once more.
    auto reg = map->onChanged().register_([&](const ChangeListPtr<std::string, int>&) {
        if (!map->containsKey("late")) map->add("late", 5);
    });
    map->clear();
    // Once the batch is delivered, only the entries the clear started with are dropped. Emptying
    // the whole storage at that point would lose late, while the live sequences would still show
    // it.
    EXPECT_EQ(entriesOf(*map), (Entries{{"late", 5}}));
    EXPECT_EQ(keys.mirror(), (Strings{"late"}));
    EXPECT_EQ(items(map->values()), (std::vector<int>{5}));
}

// A subclass's overrides are what the interface reaches; tryGetValue always
// reads the storage.
class Defaulted final : public IntMap {
public:
    // Differs from the 0 that a plain map returns, so the test can tell which of the two was
    // reached.
    [[nodiscard]] std::int32_t initSize() const override { return 3; }
    // Claims every key, which makes it visible whether another method asks this one or looks at
    // the storage.
    [[nodiscard]] bool containsKey(const std::string&) const override { return true; }
    // Decides by tryGetValue and not by containsKey, which is true for any key here. An absent key
    // therefore gives -1 and does not throw.
    [[nodiscard]] int get(const std::string& key) const override {
        int v = 0;
        return tryGetValue(key, v) ? v : -1;
    }
    // The added 100 marks the override: one stored entry is counted as 101.
    [[nodiscard]] std::int32_t count() const override { return IntMap::count() + 100; }
    // Multiplies before handing on to the base, so setting 1 stores 10.
    void set(const std::string& key, int value) override { IntMap::set(key, value * 10); }
};

TEST(MutableMapTest, OverridesAreReachedThroughTheInterface) {
    auto derived = std::make_shared<Defaulted>();
    derived->set("a", 1);
    // From here on the calls go through the base interface, so only virtual dispatch can lead to
    // the overrides.
    const Map<std::string, int>& map = *derived;
    EXPECT_EQ(map.get("a"), 10);
    // The index operator ends in the overridden get, hence -1 for a key that is not stored.
    EXPECT_EQ(map["zz"], -1);
    EXPECT_TRUE(map.containsKey("zz"));
    EXPECT_EQ(map.count(), 101);
    int v = 0;
    // Answers false for the same key that containsKey has just claimed to hold, because it looks
    // only at what is stored.
    EXPECT_FALSE(map.tryGetValue("zz", v));
    EXPECT_EQ(static_cast<const IntMap&>(*derived).initSize(), 3);
    EXPECT_EQ(IntMap::create()->initSize(), 0);
}

template <class M>
concept StorageWritable = requires(M& m) { m.storage().clear(); };

TEST(MutableMapTest, HandsOutItsStorageOnlyForReading) {
    // A write through the storage would pass the live sequences and every
    // listener by.
    EXPECT_FALSE(StorageWritable<IntMap>);
    // Checked for the subclass as well, since a derived class could otherwise open up what its
    // base keeps read-only.
    EXPECT_FALSE(StorageWritable<Defaulted>);
    Watched w({{"a", 1}, {"b", 2}});
    EXPECT_EQ(w.map->storage().size(), 2u);
    EXPECT_EQ(w.map->storage().at("b"), 2);
}

TEST(MutableMapTest, NeitherTheLiveSequencesNorListenersKeepTheMapAlive) {
    std::weak_ptr<IntMap> watch;
    // Declared outside the block so that the live sequence outlasts the map it came from.
    SeqPtr<int> values;
    {
        auto map = mapOf({{"a", 1}});
        watch = map;
        values = map->values();
        LumTest::MapShadow<std::string, int> shadow(map);
        // Makes a second live sequence that nobody keeps, so the map goes away with both a held
        // and an unheld one.
        static_cast<void>(map->pairs());
    }
    // The map's pointer and the shadow end with the block, while values lives on. The map can only
    // be gone if values does not own it.
    EXPECT_TRUE(watch.expired());
    // The sequence keeps its own elements and can still be read after the map is gone.
    EXPECT_EQ(items(values), (std::vector<int>{1}));
}

}  // namespace
