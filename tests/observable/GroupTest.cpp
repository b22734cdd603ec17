#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/Group.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/ObservableGroupOps.h"
#include "framework/observable/ObservableSortOps.h"
#include "tests/observable/MapViewFixtures.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MapShadow.h"
#include "tests/support/SeqShadow.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;
using Texts = MutableSeq<std::string>;
using Groups = MapPtr<std::string, SeqPtr<std::string>>;
// Each key with the elements of its group, in the map's order.
using Content = std::vector<std::pair<std::string, Strings>>;

// An element's key is its first letter: "a1" and "a2" fall in group "a".
std::string keyOf(const std::string& element) { return element.substr(0, 1); }

Content contentOf(const Groups& groups) {
    Content out;
    for (const auto& [key, group] : *groups) out.emplace_back(key, LumTest::itemsOf(group));
    return out;
}

// The map's events as "+k" and "-k" (the map itself never updates a
// group), checked against a shadow copy; the log is captured so a test can
// read what the map reported.
struct Watched {
    explicit Watched(Groups map) : groups(std::move(map)), shadow(groups) {
        registrations.push_back(groups->onAdded().register_(
            [this](const std::string& k, const SeqPtr<std::string>& group) {
                trail.push_back("+" + k);
                EXPECT_TRUE(groups->containsKey(k));
                EXPECT_EQ(groups->get(k), group);
            }));
        registrations.push_back(groups->onRemoved().register_(
            [this](const std::string& k, const SeqPtr<std::string>&) {
                trail.push_back("-" + k);
                EXPECT_FALSE(groups->containsKey(k));
            }));
        registrations.push_back(groups->onChanged().register_(
            [this](const ChangeListPtr<std::string, SeqPtr<std::string>>&) { trail.push_back("batch"); }));
    }
    LumTest::LogCapture log;
    Groups groups;
    LumTest::MapShadow<std::string, SeqPtr<std::string>> shadow;
    Strings trail;
    std::vector<concurrent::RegistrationPtr> registrations;
};

TEST(GroupTest, GroupsTheSourceByKeyEachGroupALiveViewInSourceOrder) {
    const auto source = Texts::create({"a1", "b1", "a2"});
    const auto groups = Observable::groupBy(source, &keyOf);
    EXPECT_EQ(contentOf(groups), (Content{{"a", {"a1", "a2"}}, {"b", {"b1"}}}));
    EXPECT_EQ(groups->count(), 2);
    EXPECT_EQ(groups->get("a"), groups->get("a"));

    LumTest::SeqShadow<std::string> groupA(groups->get("a"));
    source->insert(0, "a0");
    source->update(3, "a3");
    source->removeAt(1);
    EXPECT_EQ(groupA.trail(), (Strings{"+0:a0", "=2:a3<a2", "-1:a1"}));
    EXPECT_EQ(contentOf(groups), (Content{{"a", {"a0", "a3"}}, {"b", {"b1"}}}));
}

TEST(GroupTest, ReadingAMissingKeyCreatesAnEmptyGroupThatStaysUntilAnElementComesAndGoes) {
    const auto source = Texts::create();
    Watched w(Observable::groupBy(source, &keyOf));
    EXPECT_EQ(w.groups->count(), 0);
    EXPECT_EQ(w.groups->get("x")->count(), 0);
    EXPECT_EQ(w.trail, (Strings{"+x"}));
    EXPECT_TRUE(w.groups->containsKey("x"));
    // Neither containsKey nor tryGetValue creates a group.
    SeqPtr<std::string> none;
    EXPECT_FALSE(w.groups->tryGetValue("y", none));
    EXPECT_FALSE(w.groups->containsKey("y"));
    EXPECT_EQ(w.trail, (Strings{"+x"}));
    source->add("x1");
    source->add("y1");
    source->remove("x1");
    EXPECT_EQ(w.trail, (Strings{"+x", "+y", "-x"}));
}

// A change of the source {"a1", "b1", "a2"}, the map's events it gives and
// the groups it leaves.
struct GroupCase {
    const char* name;
    bool persistent;
    std::function<void(Texts&)> change;
    Strings trail;
    Content content;
};

TEST(GroupTest, FollowsSingleSourceChanges) {
    const GroupCase cases[] = {
        {"an element of a new key", false, [](Texts& s) { s.add("c1"); }, {"+c"},
         {{"a", {"a1", "a2"}}, {"b", {"b1"}}, {"c", {"c1"}}}},
        {"an element of a present key", false, [](Texts& s) { s.insert(0, "b0"); }, {},
         {{"a", {"a1", "a2"}}, {"b", {"b0", "b1"}}}},
        {"the last element of a group removed", false, [](Texts& s) { s.remove("b1"); }, {"-b"}, {{"a", {"a1", "a2"}}}},
        {"... kept when persistent", true, [](Texts& s) { s.remove("b1"); }, {}, {{"a", {"a1", "a2"}}, {"b", {}}}},
        {"one of two removed", false, [](Texts& s) { s.remove("a1"); }, {}, {{"a", {"a2"}}, {"b", {"b1"}}}},
        // The old group hears of it first: it subscribed before the map did.
        {"a key changed to a new one", false, [](Texts& s) { s.update(1, "c1"); }, {"-b", "+c"},
         {{"a", {"a1", "a2"}}, {"c", {"c1"}}}},
        {"... to a present one", false, [](Texts& s) { s.update(0, "b2"); }, {}, {{"a", {"a2"}}, {"b", {"b2", "b1"}}}},
        {"... kept when persistent", true, [](Texts& s) { s.update(1, "c1"); }, {"+c"},
         {{"a", {"a1", "a2"}}, {"b", {}}, {"c", {"c1"}}}},
        {"an update within a key", false, [](Texts& s) { s.update(0, "a9"); }, {}, {{"a", {"a9", "a2"}}, {"b", {"b1"}}}},
        {"cleared", false, [](Texts& s) { s.clear(); }, {"-b", "-a"}, {}},
        {"an element that comes and goes", false, [](Texts& s) {
             s.add("c1");
             s.removeAt(3);
         }, {"+c", "-c"}, {{"a", {"a1", "a2"}}, {"b", {"b1"}}}},
    };
    for (const auto& c : cases) {
        const auto source = Texts::create({"a1", "b1", "a2"});
        Watched w(Observable::groupBy(source, &keyOf, nullptr, c.persistent));
        c.change(*source);
        EXPECT_EQ(w.trail, c.trail) << c.name;
        EXPECT_EQ(contentOf(w.groups), c.content) << c.name;
        // The new groups follow the source from now on.
        source->add("c7");
        EXPECT_EQ(LumTest::itemsOf(w.groups->get("c")).back(), "c7") << c.name;
    }
}

TEST(GroupTest, AGroupMadeDuringASourceFireSeesNoChangeTwiceAndReportsNothing) {
    const auto source = Texts::create({"a1"});
    // Listens before the map does, and adds again inside the first addition's
    // fire: that second fire is queued, and the new group was built after it.
    const auto echo = source->onAdded().register_([&](std::int32_t, const std::string& element) {
        if (element == "c1") source->add("c2");
    });
    Watched w(Observable::groupBy(source, &keyOf));
    source->add("c1");
    EXPECT_EQ(w.trail, (Strings{"+c"}));
    EXPECT_EQ(contentOf(w.groups), (Content{{"a", {"a1"}}, {"c", {"c1", "c2"}}}));
    EXPECT_EQ(w.log.warnings(), (Strings{"Recursive SmartEvent Fire - Queuing Fire"}));
    source->add("c3");
    source->remove("c1");
    EXPECT_EQ(contentOf(w.groups), (Content{{"a", {"a1"}}, {"c", {"c2", "c3"}}}));
    EXPECT_EQ(w.log.warnings().size(), 1u);
}

TEST(GroupTest, FollowsASourceBatchChangeByChangeAsItStandsAfterTheBatch) {
    const GroupCase cases[] = {
        // Each new group is built from the source as the whole batch left it.
        {"two new keys", false, [](Texts& s) {
             s.add("c1");
             s.add("d1");
             s.add("c2");
         }, {"+c", "+d"}, {{"a", {"a1", "a2"}}, {"b", {"b1"}}, {"c", {"c1", "c2"}}, {"d", {"d1"}}}},
        // A key that came and went in the batch leaves no group behind.
        {"a new key in and out", false, [](Texts& s) {
             s.add("c1");
             s.removeAt(3);
         }, {}, {{"a", {"a1", "a2"}}, {"b", {"b1"}}}},
        {"an update to a new key and back", false, [](Texts& s) {
             s.update(1, "c1");
             s.update(1, "b1");
         }, {}, {{"a", {"a1", "a2"}}, {"b", {"b1"}}}},
        {"a new key in and out, persistent", true, [](Texts& s) {
             s.add("c1");
             s.removeAt(3);
         }, {"+c"}, {{"a", {"a1", "a2"}}, {"b", {"b1"}}, {"c", {}}}},
        // The group's view delivers one batch; the group goes once.
        {"every element of a group removed", false, [](Texts& s) {
             s.removeAt(2);
             s.removeAt(0);
         }, {"-a"}, {{"b", {"b1"}}}},
        {"cleared", false, [](Texts& s) { s.clear(); }, {"-a", "-b"}, {}},
        {"a group emptied and refilled", false, [](Texts& s) {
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
            source->bulk([&, key = key] { source->add(key + "9"); });
            EXPECT_EQ(LumTest::itemsOf(w.groups->get(key)).back(), key + "9") << c.name << " " << key;
        }
    }
}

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
    groups->set("a", own);
    EXPECT_EQ(w.shadow.trail()[0], "+q:?");
    EXPECT_EQ(w.shadow.trail()[1], "=a:?<?");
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
    const auto kept = weakSource.lock();
    groups.reset();
    EXPECT_TRUE(weakGroups.expired());
    EXPECT_TRUE(weakGroup.expired());
    kept->add("b1");
    kept->clear();

    using View = Group<std::string, std::string>;
    EXPECT_THROW((void)View::create(kept, View::Selector()), ArgumentNullException);
    EXPECT_THROW((void)Observable::groupBy(Texts::create({"a1"}), [](const std::string&) -> const char* { return nullptr; }),
                 ArgumentNullException);
}

}  // namespace
