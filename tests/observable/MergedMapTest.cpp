/*
 * Checks the view that presents two maps as one without copying them into a third. Lookups ask the
 * first map before the second, whereas count, enumeration and values simply put the second map's
 * entries behind the first's, so a shared key appears twice. Changes go into the underlying maps
 * and are observed on the view through shadows or hand-written listeners. The view owns both maps,
 * and they must not keep it alive in return.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/MergedMap.h"
#include "framework/observable/MutableMap.h"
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

TEST(MergedMapTest, TheFirstMapWinsLookupsAndAKeyOfBothCountsTwice) {
    const auto m1 = intMapOf({{"k", 1}, {"a", 2}});
    const auto m2 = intMapOf({{"b", 3}, {"k", 4}});
    const auto view = MergedMap<std::string, int>::create(m1, m2);
    // The key k reads 1 from m1, not 4 from m2; z is in neither map.
    LumTest::expectLookups<std::string, int>(*view, {{"k", 1}, {"a", 2}, {"b", 3}}, "z");
    // The count is 2 + 2, although there are only three different keys. It must not be used as the
    // number of distinct keys.
    EXPECT_EQ(view->count(), 4);
    EXPECT_EQ(entriesOf(*view), (Entries{{"k", 1}, {"a", 2}, {"b", 3}, {"k", 4}}));

    // values: a new joined view at every call, following both maps.
    const auto values = view->values();
    // This compares the sequence pointers: a second call gives a different object, so a caller who
    // wants to listen should keep the one it got.
    EXPECT_NE(values, view->values());
    LumTest::SeqShadow<int> shadow(values);
    EXPECT_EQ(shadow.content(), (std::vector<int>{1, 2, 3, 4}));
    // m1 has two values, so its new one goes to position 2, ahead of m2's, making 1, 2, 5, 3, 4.
    // The value 3 has moved to position 3 by the time b is removed.
    m1->add("c", 5);
    m2->remove("b");
    EXPECT_EQ(shadow.trail(), (Strings{"+2:5", "-3:3"}));
}

TEST(MergedMapTest, KeysAndPairsAreNotOfferedEvenWhenBothMapsAreEmpty) {
    const auto view = MergedMap<std::string, int>::create(IntMap::create(), IntMap::create());
    // The refusal does not depend on content, so it comes even here, where no key could be
    // doubled.
    LumTest::expectNotSupported([&] { (void)view->keys(); });
    LumTest::expectNotSupported([&] { (void)view->pairs(); });
    EXPECT_EQ(view->count(), 0);
}

TEST(MergedMapTest, PassesEveryChangeOfEitherMapOnAndEachBatchAsOne) {
    const struct {
        const char* name;
        std::function<void(IntMap& m1, IntMap& m2)> change;
        Strings trail;
    } cases[] = {
        {"m1 adds", [](IntMap& m1, IntMap&) { m1.add("c", 3); }, {"+c:3"}},
        {"m2 adds", [](IntMap&, IntMap& m2) { m2.add("d", 4); }, {"+d:4"}},
        {"m1 updates", [](IntMap& m1, IntMap&) { m1.update("a", 5); }, {"=a:5<1"}},
        {"m2 removes", [](IntMap&, IntMap& m2) { m2.remove("b"); }, {"-b:2"}},
        {"m1 batch", [](IntMap& m1, IntMap&) { m1.bulk([&] {
             m1.add("c", 3);
             m1.remove("a");
         }); }, {"[", "+c:3", "-a:1", "]"}},
        {"m2 batch", [](IntMap&, IntMap& m2) { m2.bulk([&] { m2.update("b", 6); }); }, {"[", "=b:6<2", "]"}},
        {"m2 empty batch", [](IntMap&, IntMap& m2) { m2.bulk([] {}); }, {"[", "]"}},
    };
    for (const auto& c : cases) {
        const auto m1 = intMapOf({{"a", 1}});
        const auto m2 = intMapOf({{"b", 2}});
        // An entry added to m1 is enumerated before m2's entries although it arrived after them,
        // so arrival order cannot be compared with enumeration order.
        LumTest::MapShadow<std::string, int> shadow(MergedMap<std::string, int>::create(m1, m2),
                                                    LumTest::MapOrder::Ignored);
        c.change(*m1, *m2);
        EXPECT_EQ(shadow.trail(), c.trail) << c.name;
    }
}

TEST(MergedMapTest, AChangeOfAKeyBothMapsHoldIsReportedAsItComes) {
    const auto m1 = intMapOf({{"k", 1}});
    const auto m2 = intMapOf({{"k", 2}});
    const auto view = MergedMap<std::string, int>::create(m1, m2);
    Strings trail;
    const auto added = view->onAdded().register_([&](const std::string& k, int v) { trail.push_back("+" + k + ":" + std::to_string(v)); });
    // Reading the view inside the listener shows what a lookup gives at the moment of the report.
    // The key can still be found after its removal, because the other map holds it too.
    const auto removed = view->onRemoved().register_([&](const std::string& k, int v) {
        trail.push_back("-" + k + ":" + std::to_string(v) + " now " + std::to_string(view->get(k)));
    });
    const auto updated = view->onUpdated().register_([&](const std::string& k, int v, int old) {
        trail.push_back("=" + k + ":" + std::to_string(v) + "<" + std::to_string(old) + " reads " + std::to_string(view->get(k)));
    });
    // The update of m2 is reported as 2 to 3 although the view goes on reading 1 from m1. Removing
    // k from m1 then uncovers the 3, and no addition or update is reported for that.
    m2->update("k", 3);
    m1->remove("k");
    EXPECT_EQ(trail, (Strings{"=k:3<2 reads 1", "-k:1 now 3"}));
    EXPECT_EQ(view->get("k"), 3);
}

TEST(MergedMapTest, HoldsBothMapsWhichHoldItOnlyWeakly) {
    auto m1 = intMapOf({{"a", 1}});
    auto m2 = intMapOf({{"b", 2}});
    const std::weak_ptr<IntMap> weak1 = m1;
    auto view = MergedMap<std::string, int>::create(m1, m2);
    const std::weak_ptr<MergedMap<std::string, int>> weakView = view;
    m1.reset();
    // The test has given up its own pointer, so only the view can be keeping m1 alive.
    EXPECT_FALSE(weak1.expired());
    view.reset();
    // m2 is still held here and was subscribed to by the view, so an expired view shows that m2
    // does not own it.
    EXPECT_TRUE(weakView.expired());
    EXPECT_TRUE(weak1.expired());
    // A change after the view is gone must still go through without reaching it.
    m2->add("c", 3);
    using View = MergedMap<std::string, int>;
    // The alias keeps the comma between the template arguments out of the macro, which would
    // otherwise take it as separating two macro arguments.
    EXPECT_THROW((void)View::create(m2, nullptr), ArgumentNullException);
}

}  // namespace
