/*
 * Checks toKeyedSet, which builds a set keyed by idOf from a sequence and keeps it in step with
 * later changes. The registrations added to the caller's vector carry the subscription, while the
 * set itself lives only as long as someone else holds it. The sequence may come to hold several
 * elements of one key, but the set has one entry per key, and the less obvious cases below come
 * from that difference.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/ObservableKeyedSetOps.h"
#include "tests/support/MapShadow.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;
using Registrations = std::vector<concurrent::RegistrationPtr>;

// A record whose key is its id.
struct Item {
    int id = 0;
    std::string name;
    friend bool operator==(const Item&, const Item&) = default;
    [[nodiscard]] std::string toString() const { return std::to_string(id) + name; }
};
using Items = std::vector<Item>;
using List = MutableSeq<Item>;

int idOf(const Item& item) { return item.id; }

Items valuesOf(const KeyedSet<int, Item>& set) {
    Items out;
    for (const auto& [key, value] : set) out.push_back(value);
    return out;
}

TEST(ObservableKeyedSetOpsTest, TheSetFollowsEveryChangeSinglyAndInABatch) {
    // An update that changes the key becomes a removal of the old key followed by an addition, or
    // by an update if the new key is already present: turning 1a into 2x beside 2b gives -1:1a and
    // then =2:2x<2b.
    const struct {
        const char* name;
        std::function<void(List&)> change;
        Items after;
        Strings trail;
    } cases[] = {
        {"an added element", [](List& s) { s.add({3, "c"}); }, {{1, "a"}, {2, "b"}, {3, "c"}}, {"+3:3c"}},
        {"an added element whose key is present updates that entry", [](List& s) { s.add({1, "z"}); },
         {{1, "z"}, {2, "b"}}, {"=1:1z<1a"}},
        {"a removed element", [](List& s) { s.removeAt(0); }, {{2, "b"}}, {"-1:1a"}},
        {"a removed element whose key is no longer in the set does nothing", [](List& s) {
             // The sequence becomes 1a, 2b, 1z, with z in the single entry for key 1. Removing 1a
             // goes by key and so takes out 1z; removing the last element then finds no key 1 and
             // reports nothing.
             s.add({1, "z"});
             s.removeAt(0);
             s.removeAt(s.count() - 1);
         }, {{2, "b"}}, {"=1:1z<1a", "-1:1z"}},
        {"an update that keeps the key", [](List& s) { s.update(1, {2, "x"}); }, {{1, "a"}, {2, "x"}},
         {"=2:2x<2b"}},
        {"an update that changes the key", [](List& s) { s.update(0, {3, "c"}); }, {{2, "b"}, {3, "c"}},
         {"-1:1a", "+3:3c"}},
        {"an update to a key another element holds updates that entry", [](List& s) { s.update(0, {2, "x"}); },
         {{2, "x"}}, {"-1:1a", "=2:2x<2b"}},
    };
    for (const auto& c : cases) {
        // Single events and batches must lead to the same changes in the same order; in a bulk
        // they only gain the enclosing brackets.
        for (const bool inBulk : {false, true}) {
            const auto seq = List::create({{1, "a"}, {2, "b"}});
            Registrations registrations;
            const auto set = Observable::toKeyedSet(seq, idOf, registrations);
            LumTest::MapShadow<int, Item> shadow(set);
            if (inBulk) {
                seq->bulk([&] { c.change(*seq); });
            } else {
                c.change(*seq);
            }
            EXPECT_EQ(valuesOf(*set), c.after) << c.name << inBulk;
            Strings trail = c.trail;
            if (inBulk) {
                trail.insert(trail.begin(), "[");
                trail.push_back("]");
            }
            EXPECT_EQ(shadow.trail(), trail) << c.name << inBulk;
            EXPECT_EQ(shadow.batches(), inBulk ? 1 : 0) << c.name;
        }
    }
}

TEST(ObservableKeyedSetOpsTest, AnUpdateWhoseOldKeyIsAbsentFailsAndABatchGoesOnPastIt) {
    // Two elements of one key share one entry: removing either removes it,
    // so the other's later update finds no old key.
    const auto seq = List::create({{1, "a"}});
    Registrations registrations;
    const auto set = Observable::toKeyedSet(seq, idOf, registrations);
    seq->add({1, "z"});
    seq->removeAt(0);
    ASSERT_EQ(set->count(), 0);

    // The first update keeps the key and the second changes it. Both need the old key's entry, and
    // when that is absent the new element is not put in the set either.
    EXPECT_THROW(seq->update(0, {1, "y"}), KeyNotFoundException);
    EXPECT_THROW(seq->update(0, {2, "b"}), KeyNotFoundException);
    EXPECT_EQ(set->count(), 0);

    LumTest::MapShadow<int, Item> shadow(set);
    // The failed update does not stop the batch: 4d still gets in, the set's own batch is closed,
    // and the exception still reaches the caller of bulk.
    EXPECT_THROW(seq->bulk([&] {
        seq->update(0, {3, "c"});
        seq->add({4, "d"});
    }),
                 KeyNotFoundException);
    EXPECT_EQ(valuesOf(*set), (Items{{4, "d"}}));
    EXPECT_EQ(shadow.trail(), (Strings{"[", "+4:4d", "]"}));
}

TEST(ObservableKeyedSetOpsTest, TheRegistrationsCarryTheSubscriptionAndTheSetIsNotKeptAlive) {
    const auto seq = List::create({{1, "a"}});
    Registrations registrations{nullptr};  // the caller's own entries stay
    auto set = Observable::toKeyedSet(seq, idOf, registrations);
    // The caller's null entry plus four registrations that toKeyedSet appends. All four have to be
    // unregistered to cut the set off from both single changes and batches.
    ASSERT_EQ(registrations.size(), 5u);
    EXPECT_EQ(registrations.front(), nullptr);

    for (std::size_t i = 1; i < registrations.size(); ++i) registrations[i]->unregister();
    seq->add({2, "b"});
    seq->bulk([&] { seq->add({3, "c"}); });
    EXPECT_EQ(valuesOf(*set), (Items{{1, "a"}}));

    Registrations live;
    set = Observable::toKeyedSet(seq, idOf, live);
    // The registrations in live still exist when the set is released, so its expiry shows that the
    // listeners do not own it.
    const std::weak_ptr<KeyedSet<int, Item>> weakSet = set;
    set.reset();
    EXPECT_TRUE(weakSet.expired());
    seq->add({4, "d"});  // reaches no set
    seq->bulk([&] { seq->removeAt(0); });
    // The sequence went through 1a, 2b, 3c and 4d and lost one element, so its own changes go
    // through although the set is gone.
    EXPECT_EQ(seq->count(), 3);
}

TEST(ObservableKeyedSetOpsTest, BadArgumentsAreRefused) {
    Registrations registrations;
    // Two elements of one key are refused at the start, unlike a later add of a present key, which
    // updates the entry.
    EXPECT_THROW((void)Observable::toKeyedSet(List::create({{1, "a"}, {1, "b"}}), idOf, registrations),
                 InvalidArgumentException);
    EXPECT_THROW((void)Observable::toKeyedSet(std::shared_ptr<List>(), idOf, registrations), ArgumentNullException);
    // A refused call must leave nothing in the caller's vector.
    EXPECT_TRUE(registrations.empty());
}

}  // namespace
