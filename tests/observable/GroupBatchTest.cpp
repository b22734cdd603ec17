/*
 * Tests a map that groups a sequence's elements by key, mainly when several source changes arrive
 * as one batch, and how long the groups live. Changes run from the source through a filtered
 * group, and an inner transform if one is given, to the map's own events, which a watcher writes
 * to a trail. A watcher is set up before the source changes, so groups present from the start
 * leave no "+" in its trail. Trail and contents are checked together, since a group that went and
 * came back would leave the same contents.
 */
#include <gtest/gtest.h>

#include "tests/observable/GroupFixture.h"

namespace {

using namespace GroupFixture;

TEST(GroupTest, FollowsASourceBatchChangeByChangeAsItStandsAfterTheBatch) {
    const GroupCase cases[] = {
        // Each new group is built from the source as the whole batch left it.
        {"two new keys", false, [](Texts& s) {
             // Two c elements arrive with d1 between them, yet "+c" is expected once, and the
             // group must end with c1 and c2, neither of them twice.
             s.add("c1");
             s.add("d1");
             s.add("c2");
         }, {"+c", "+d"}, {{"a", {"a1", "a2"}}, {"b", {"b1"}}, {"c", {"c1", "c2"}}, {"d", {"d1"}}}},
        // A key that came and went in the batch leaves no group behind.
        {"a new key in and out", false, [](Texts& s) {
             // The source starts with three elements, so c1 lands at index 3, the very place the
             // next step empties.
             s.add("c1");
             s.removeAt(3);
         }, {}, {{"a", {"a1", "a2"}}, {"b", {"b1"}}}},
        {"an update to a new key and back", false, [](Texts& s) {
             // Between the two updates no b element is left, but b1 is back when the batch ends,
             // so neither "-b" nor "+c" may appear.
             s.update(1, "c1");
             s.update(1, "b1");
         }, {}, {{"a", {"a1", "a2"}}, {"b", {"b1"}}}},
        {"a new key in and out, persistent", true, [](Texts& s) {
             s.add("c1");
             s.removeAt(3);
         }, {"+c"}, {{"a", {"a1", "a2"}}, {"b", {"b1"}}, {"c", {}}}},
        // The group's view delivers one batch; the group goes once.
        {"every element of a group removed", false, [](Texts& s) {
             // The higher index goes first: removing a1 at 0 before it would move a2 from index 2
             // to 1.
             s.removeAt(2);
             s.removeAt(0);
         }, {"-a"}, {{"b", {"b1"}}}},
        {"cleared", false, [](Texts& s) { s.clear(); }, {"-a", "-b"}, {}},
        {"a group emptied and refilled", false, [](Texts& s) {
             // Taken one by one, these steps would empty group b and then build a new one; taken
             // as a batch, b still has an element at the end and the same group stays.
             s.remove("b1");
             s.add("b2");
         }, {}, {{"a", {"a1", "a2"}}, {"b", {"b2"}}}},
    };
    for (const auto& c : cases) {
        const auto source = Texts::create({"a1", "b1", "a2"});
        Watched w(Observable::groupBy(source, &keyOf, nullptr, c.persistent));
        source->bulk([&] { c.change(*source); });
        // No batch of the map itself: its events are single.
        EXPECT_EQ(w.trail, c.trail) << c.name;
        EXPECT_EQ(contentOf(w.groups), c.content) << c.name;
        // Groups made during the batch follow the source's batches once its
        // delivery is done.
        for (const auto& [key, elements] : contentOf(w.groups)) {
            // The loop walks a copy of the contents, so the source may change inside it. The key
            // is copied into the capture by name because a structured binding can't be captured
            // directly before C++20.
            source->bulk([&, key = key] { source->add(key + "9"); });
            EXPECT_EQ(LumTest::itemsOf(w.groups->get(key)).back(), key + "9") << c.name << " " << key;
        }
    }
}

// Source keys come first, then the listed ones not yet present in their given order, so "b" isn't
// made twice and the result is a, b, z, y. Group "a" isn't in the list, yet it too stays without
// an event once a1 is gone.
TEST(GroupTest, InitialGroupsExistFromTheStartAndStayWhenEmpty) {
    const auto source = Texts::create({"a1", "b1"});
    Watched w(Observable::groupBy(source, &keyOf, Strings{"z", "b", "y"}));
    EXPECT_EQ(contentOf(w.groups), (Content{{"a", {"a1"}}, {"b", {"b1"}}, {"z", {}}, {"y", {}}}));
    source->remove("a1");
    source->add("z1");
    source->remove("z1");
    EXPECT_TRUE(w.trail.empty());
    EXPECT_EQ(contentOf(w.groups), (Content{{"a", {}}, {"b", {"b1"}}, {"z", {}}, {"y", {}}}));
}

// The transform runs once for each group and its result is what the map hands out. Adding a3 is
// what shows the descending sort: in source order it would come last in its group, not first.
TEST(GroupTest, AnInnerTransformShapesEveryNewGroup) {
    const auto source = Texts::create({"a2", "b1", "a1"});
    std::vector<SeqPtr<std::string>> transformed;
    Watched w(Observable::groupBy(source, &keyOf, [&](const SeqPtr<std::string>& group) {
        transformed.push_back(group);
        return Observable::sortBy(group, [](const std::string& e) { return e; }, false);
    }));
    EXPECT_EQ(contentOf(w.groups), (Content{{"a", {"a2", "a1"}}, {"b", {"b1"}}}));
    EXPECT_EQ(transformed.size(), 2u);
    source->add("a3");
    source->add("c1");
    EXPECT_EQ(contentOf(w.groups), (Content{{"a", {"a3", "a2", "a1"}}, {"b", {"b1"}}, {"c", {"c1"}}}));
    // The transformed group must still be dropped when its last element goes, just like a plain
    // one.
    source->remove("c1");
    EXPECT_EQ(w.trail, (Strings{"+c", "-c"}));
}

// A sorted group moves an updated element as a removal and an addition; the
// group is judged on what its filtered source holds, not on that removal.
TEST(GroupTest, ASortedGroupStaysWhileAnUpdateMovesItsElement) {
    const GroupCase cases[] = {
        {"its only element moved", false, [](Texts& s) { s.update(0, "a9"); }, {}, {{"a", {"a9"}}, {"b", {"b1"}}}},
        {"... in a bulk", false, [](Texts& s) { s.bulk([&] { s.update(0, "a9"); }); }, {},
         {{"a", {"a9"}}, {"b", {"b1"}}}},
        {"moved to another key", false, [](Texts& s) { s.update(0, "c1"); }, {"-a", "+c"},
         {{"b", {"b1"}}, {"c", {"c1"}}}},
        {"its only element removed", false, [](Texts& s) { s.removeAt(0); }, {"-a"}, {{"b", {"b1"}}}},
    };
    for (const auto& c : cases) {
        const auto source = Texts::create({"a1", "b1"});
        // The sort is what makes this case special: a plain group passes an update on in place,
        // while here the group's only element leaves and returns.
        Watched w(Observable::groupBy(source, &keyOf, [](const SeqPtr<std::string>& group) {
            return Observable::sortBy(group, [](const std::string& e) { return e; }, false);
        }));
        c.change(*source);
        EXPECT_EQ(w.trail, c.trail) << c.name;
        EXPECT_EQ(contentOf(w.groups), c.content) << c.name;
    }
}

TEST(GroupTest, AGroupWrittenThroughTheIndexerIsStoredButNotWatched) {
    const auto source = Texts::create({"a1"});
    const auto groups = Group<std::string, std::string>::create(source, &keyOf);
    Watched w(groups);
    const auto own = Texts::create({"q"});
    groups->set("q", own);
    // One sequence now stands under two keys. "q" is new and gives an addition; "a" had a group
    // built from the source, so it gives an update.
    groups->set("a", own);
    EXPECT_EQ(w.shadow.trail()[0], "+q:?");
    EXPECT_EQ(w.shadow.trail()[1], "=a:?<?");
    // This empties the sequence behind both keys. A group built by the map would now be dropped,
    // but these two must stay.
    own->removeAt(0);
    EXPECT_TRUE(groups->containsKey("q"));
    EXPECT_EQ(groups->get("a"), own);
}

TEST(GroupTest, HoldsItsSourceAndGroupsWhichHoldItOnlyWeakly) {
    LumTest::LogCapture log;
    auto source = Texts::create({"a1"});
    auto groups = Observable::groupBy(source, &keyOf);
    const std::weak_ptr<Texts> weakSource = source;
    const std::weak_ptr<Seq<std::string>> weakGroup = groups->get("a");
    const std::weak_ptr<Map<std::string, SeqPtr<std::string>>> weakGroups = groups;
    source.reset();
    EXPECT_FALSE(weakSource.expired());
    // Taken while the map still keeps the source alive; once the map is gone there would be
    // nothing left to lock.
    const auto kept = weakSource.lock();
    groups.reset();
    EXPECT_TRUE(weakGroups.expired());
    EXPECT_TRUE(weakGroup.expired());
    // The source fires on after the map and its group are gone, which must not reach their
    // handlers.
    kept->add("b1");
    kept->clear();

    using View = Group<std::string, std::string>;
    EXPECT_THROW((void)View::create(kept, View::Selector()), ArgumentNullException);
    // The source needs an element here, since the key function is called with one and its null
    // result is what must be refused.
    EXPECT_THROW((void)Observable::groupBy(Texts::create({"a1"}), [](const std::string&) -> const char* { return nullptr; }),
                 ArgumentNullException);
}

}  // namespace
