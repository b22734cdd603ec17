/*
 * Tests the grouping map when the source changes one step at a time, outside a batch. Each step
 * reaches the groups and the map at once, so a group can appear and vanish again between two steps
 * and both events are seen. Reading a key also counts as a change here, because it can create a
 * group. The last test covers a source change made from inside the handler of another.
 */
#include <gtest/gtest.h>

#include "tests/observable/GroupFixture.h"

namespace {

using namespace GroupFixture;

TEST(GroupTest, GroupsTheSourceByKeyEachGroupALiveViewInSourceOrder) {
    const auto source = Texts::create({"a1", "b1", "a2"});
    const auto groups = Observable::groupBy(source, &keyOf);
    EXPECT_EQ(contentOf(groups), (Content{{"a", {"a1", "a2"}}, {"b", {"b1"}}}));
    EXPECT_EQ(groups->count(), 2);
    // Compares pointers: a second read must return the same live view, not build another.
    EXPECT_EQ(groups->get("a"), groups->get("a"));

    LumTest::SeqShadow<std::string> groupA(groups->get("a"));
    // The source becomes a0, a1, b1, a2, so index 3 there is index 2 in group a. The update
    // therefore shows as "=2:a3<a2", and removing source index 1 takes a1 from group index 1.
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
    // The read itself creates group "x" and fires "+x"; being empty doesn't remove it.
    EXPECT_EQ(w.groups->get("x")->count(), 0);
    EXPECT_EQ(w.trail, (Strings{"+x"}));
    EXPECT_TRUE(w.groups->containsKey("x"));
    // Neither containsKey nor tryGetValue creates a group.
    SeqPtr<std::string> none;
    EXPECT_FALSE(w.groups->tryGetValue("y", none));
    EXPECT_FALSE(w.groups->containsKey("y"));
    EXPECT_EQ(w.trail, (Strings{"+x"}));
    // x1 joins the group the read made, so there is no second "+x". Only its removal, which takes
    // the group from one element to none, gives "-x".
    source->add("x1");
    source->add("y1");
    source->remove("x1");
    EXPECT_EQ(w.trail, (Strings{"+x", "+y", "-x"}));
}


// Every case starts afresh from a1, b1, a2. A plain clear takes elements from the end, a2, b1, a1,
// so b runs empty before a and the trail reads "-b", "-a".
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
             // The same two steps inside a batch leave no trace; done singly, the map reports the
             // group both coming and going.
             s.add("c1");
             s.removeAt(3);
         }, {"+c", "-c"}, {{"a", {"a1", "a2"}}, {"b", {"b1"}}}},
    };
    for (const auto& c : cases) {
        const auto source = Texts::create({"a1", "b1", "a2"});
        Watched w(Observable::groupBy(source, &keyOf, nullptr, c.persistent));
        c.change(*source);
        // Compared before c7 is added, because that adds a "+c" wherever the case left no group c.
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
        // Answers c1 only, so the nested addition doesn't set off another.
        if (element == "c1") source->add("c2");
    });
    Watched w(Observable::groupBy(source, &keyOf));
    source->add("c1");
    // When the map hears of c1 the source already holds c2, so the new group starts with both. The
    // queued fire for c2 must then neither add it again nor give a second "+c".
    EXPECT_EQ(w.trail, (Strings{"+c"}));
    EXPECT_EQ(contentOf(w.groups), (Content{{"a", {"a1"}}, {"c", {"c1", "c2"}}}));
    EXPECT_EQ(w.log.warnings(), (Strings{"Recursive SmartEvent Fire - Queuing Fire"}));
    source->add("c3");
    source->remove("c1");
    EXPECT_EQ(contentOf(w.groups), (Content{{"a", {"a1"}}, {"c", {"c2", "c3"}}}));
    // These later changes aren't nested, so the one warning from c2 stays the only one.
    EXPECT_EQ(w.log.warnings().size(), 1u);
}

}  // namespace
