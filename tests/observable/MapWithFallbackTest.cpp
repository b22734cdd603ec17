/*
 * Checks the view that Observable::fallbackTo lays over two maps: the child's entry wins for a key
 * both hold, and the parent supplies the rest. Changes go into the child or the parent, never into
 * the view, and what the view reports is compared with what its reader should see. A change hidden
 * behind the child's entry yields no change, and one that uncovers or covers a parent entry
 * appears as an update.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/MapWithFallback.h"
#include "framework/observable/MutableMap.h"
#include "framework/observable/ObservableMapViewOps.h"
#include "tests/observable/MapViewFixtures.h"
#include "tests/support/MapShadow.h"
#include "tests/support/SeqShadow.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;
using LumTest::IntMap;
using Entries = LumTest::IntEntries;
using LumTest::entriesOf;
using LumTest::itemsOf;
using LumTest::intMapOf;

TEST(MapWithFallbackTest, TheChildHidesTheParentsEntryForItsKeys) {
    const auto child = intMapOf({{"k", 1}, {"c", 2}});
    const auto parent = intMapOf({{"p", 3}, {"k", 4}, {"q", 5}});
    const auto view = Observable::fallbackTo(child, parent);
    // The child's entries come first in its order, then the parent's without the hidden k, which
    // leaves four entries out of five.
    LumTest::expectLookups<std::string, int>(*view, {{"k", 1}, {"c", 2}, {"p", 3}, {"q", 5}}, "z");
    EXPECT_EQ(view->count(), 4);
    EXPECT_EQ(entriesOf(*view), (Entries{{"k", 1}, {"c", 2}, {"p", 3}, {"q", 5}}));

    // values: one view, built on first read, following both sides.
    const auto values = view->values();
    EXPECT_EQ(values, view->values());
    LumTest::SeqShadow<int> shadow(values);
    EXPECT_EQ(shadow.content(), (std::vector<int>{1, 2, 3, 5}));
    // Dropping the child's k uncovers the parent's, so the view keeps the key but now gives 4, and
    // that value takes its place among the parent's.
    child->remove("k");
    EXPECT_EQ(shadow.mirror(), shadow.content());
    EXPECT_EQ(view->get("k"), 4);

    LumTest::expectNotSupported([&] { (void)view->keys(); });
    LumTest::expectNotSupported([&] { (void)view->pairs(); });
}

// Tells which map a case changes, and so which one is put in bulk.
enum class Side { Child, Parent, Both };

TEST(MapWithFallbackTest, EveryChangeOfEitherSideIsReportedAsTheViewSeesIt) {
    const struct {
        const char* name;
        Side side;
        std::function<void(IntMap& child, IntMap& parent)> change;
        Strings trail;
    } cases[] = {
        {"child adds a key the parent holds", Side::Child, [](IntMap& c, IntMap&) { c.add("p", 9); }, {"=p:9<3"}},
        {"child adds a new key", Side::Child, [](IntMap& c, IntMap&) { c.add("n", 9); }, {"+n:9"}},
        {"child removes a key the parent holds", Side::Child, [](IntMap& c, IntMap&) { c.remove("k"); }, {"=k:4<1"}},
        {"child removes its own key", Side::Child, [](IntMap& c, IntMap&) { c.remove("c"); }, {"-c:2"}},
        {"child updates", Side::Child, [](IntMap& c, IntMap&) { c.update("k", 7); }, {"=k:7<1"}},
        {"parent adds a new key", Side::Parent, [](IntMap&, IntMap& p) { p.add("n", 9); }, {"+n:9"}},
        {"parent removes its own key", Side::Parent, [](IntMap&, IntMap& p) { p.remove("p"); }, {"-p:3"}},
        {"parent updates its own key", Side::Parent, [](IntMap&, IntMap& p) { p.update("p", 8); }, {"=p:8<3"}},
        {"parent adds a key the child holds", Side::Parent, [](IntMap&, IntMap& p) { p.add("c", 9); }, {}},
        {"parent updates a key the child holds", Side::Parent, [](IntMap&, IntMap& p) { p.update("k", 9); }, {}},
        {"parent removes a key the child holds, then the child lets it go", Side::Both,
         [](IntMap& c, IntMap& p) {
             // Nothing is reported here because the child still covers k. When the child lets go
             // there is no parent entry left to uncover, so the key really disappears, with the
             // child's value 1 as the old one.
             p.remove("k");
             c.remove("k");
         },
         {"-k:1"}},
        {"parent changes a hidden key, then the child lets it go", Side::Both,
         [](IntMap& c, IntMap& p) {
             p.update("k", 6);
             c.remove("k");
         },
         {"=k:6<1"}},
        {"the child takes a key over and lets it go again", Side::Both,
         [](IntMap& c, IntMap& p) {
             // Covering p turns the visible 3 into 9. The parent's change to 8 stays hidden, but
             // the later removal must uncover that current 8 and not the 3 seen earlier, hence
             // "=p:8<9".
             c.add("p", 9);
             p.update("p", 8);
             c.remove("p");
         },
         {"=p:9<3", "=p:8<9"}},
    };
    for (const auto& c : cases) {
        // Changes of both sides are replayed in order only when each one is
        // delivered as it happens.
        for (const bool inBulk : {false, true}) {
            if (inBulk && c.side == Side::Both) continue;
            const std::string label = std::string(c.name) + (inBulk ? " in bulk" : " singly");
            // The starting maps give each kind of key: k is in both, c only in the child and p
            // only in the parent.
            const auto child = intMapOf({{"k", 1}, {"c", 2}});
            const auto parent = intMapOf({{"k", 4}, {"p", 3}});
            // Order is left out of the comparison because a key can change place without being
            // added or removed: when the child drops k, it moves from the child's part of the
            // enumeration to the parent's.
            LumTest::MapShadow<std::string, int> shadow(Observable::fallbackTo(child, parent), LumTest::MapOrder::Ignored);
            Strings expected = c.trail;
            if (inBulk) {
                IntMap& changed = c.side == Side::Child ? *child : *parent;
                changed.bulk([&] { c.change(*child, *parent); });
                // A bulk wraps the same changes in one batch. Where the change is hidden and the
                // trail empty, the pair "[", "]" is still expected.
                expected.insert(expected.begin(), "[");
                expected.push_back("]");
            } else {
                c.change(*child, *parent);
            }
            EXPECT_EQ(shadow.trail(), expected) << label;
            shadow.verify();
        }
    }
}

TEST(MapWithFallbackTest, AParentBatchOfHiddenKeysStillGivesOneEmptyBatch) {
    const auto child = intMapOf({{"k", 1}});
    const auto parent = intMapOf({{"k", 2}});
    const auto view = Observable::fallbackTo(child, parent);
    std::vector<std::int32_t> batchSizes;
    const auto registration = view->onChanged().register_(
        [&](const ChangeListPtr<std::string, int>& changes) { batchSizes.push_back(changes->count()); });
    parent->bulk([&] {
        parent->update("k", 3);
        parent->remove("k");
        parent->add("k", 5);
    });
    // All three changes concern a key the child covers, so none is passed on, yet the listener is
    // called exactly once, with a list of count 0.
    EXPECT_EQ(batchSizes, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(view->get("k"), 1);
}

}  // namespace
