/*
 * Tests the scope that tells watchers the values of their keys, taken from a followed model map
 * and from values set on the scene side. setProperty() with a map follows that map in place of the
 * one before; with a key and a value it stores a scene value that lookups consult after the model.
 * Outside a bulk() change, callbacks run inside the call that changes the data, so a test can
 * compare heard straight after a write. Further tests change watchers or the model from within a
 * callback, and end the scope by dispose() or destruction.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/ui/scope/LumScope.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/UiFixture.h"

namespace {

using LumEngine::Dynamic;
using LumHost::UI::LumScope;
using LumHost::UI::ValueCallback;
using Lines = std::vector<std::string>;

class LumScopeTest : public UiTest::UiFixture {
protected:
    std::shared_ptr<Platform::SceneObject> object = Platform::SceneObject::create("Panel");
    std::shared_ptr<LumScope> scope = object->addComponent<LumScope>();
};

TEST_F(LumScopeTest, WatchingAPresentKeyHearsItsValueAtOnceAndAnAbsentKeyOnlyWhenAdded) {
    auto model = modelOf({{"text", "hello"}});
    scope->setProperty(model);
    scope->monitorProperty("text", recorder("text"));
    scope->monitorProperty("gold", recorder("gold"));
    EXPECT_EQ(heard, (Lines{"text=hello"}));

    // Setting a key the map lacks adds it, and the watch registered while it was absent hears the
    // addition.
    model->set("gold", 5);
    EXPECT_EQ(heard, (Lines{"text=hello", "gold=5"}));
}

TEST_F(LumScopeTest, FollowingAMapTellsEachKeyOnceInMapOrderThenOnlyTheChangedKey) {
    // Watched in the order c, a, b, so the order a, b, c heard below can come from the map alone
    // and not from registration.
    scope->monitorProperty("c", recorder("c"));
    scope->monitorProperty("a", recorder("a"));
    scope->monitorProperty("b", recorder("b"));
    auto model = modelOf({{"a", 1}, {"b", 2}, {"c", 3}});
    scope->setProperty(model);
    EXPECT_EQ(heard, (Lines{"a=1", "b=2", "c=3"}));

    heard.clear();
    model->set("b", 20);
    model->set("b", 20);  // an equal write is told again
    EXPECT_EQ(heard, (Lines{"b=20", "b=20"}));
}

TEST_F(LumScopeTest, RemovalIsNotToldAndAReAddIs) {
    auto model = modelOf({{"a", 1}});
    scope->setProperty(model);
    scope->monitorProperty("a", recorder("a"));
    model->remove("a");
    EXPECT_FALSE(scope->contains("a"));
    EXPECT_TRUE(scope->getProperty("a").isNull());
    EXPECT_EQ(scope->getKeys(), Lines{});
    // The watcher outlives the removal of its key, so the new value reaches it without another
    // monitorProperty().
    model->add("a", 2);
    EXPECT_EQ(heard, (Lines{"a=1", "a=2"}));
}

TEST_F(LumScopeTest, SwitchingMapsTellsTheNewValuesAndForgetsTheOldMap) {
    auto mapA = modelOf({{"shared", "A"}, {"onlyA", "A"}});
    auto mapB = modelOf({{"shared", "B"}});
    scope->setProperty(mapA);
    scope->monitorProperty("shared", recorder("shared"));
    scope->monitorProperty("onlyA", recorder("onlyA"));
    heard.clear();

    // "onlyA" is missing from the new map, and its watcher hears nothing of that: a switch tells
    // the values present, not the keys that vanish.
    scope->setProperty(mapB);
    // Writes to the old map show that the scope no longer listens to it.
    mapA->set("shared", "A2");
    mapA->set("onlyA", "A2");
    EXPECT_EQ(heard, (Lines{"shared=B"}));
    EXPECT_FALSE(scope->contains("onlyA"));
}

TEST_F(LumScopeTest, BatchedChangesOfTheModelAreToldInRecordedOrder) {
    auto model = modelOf({{"a", 1}});
    scope->setProperty(model);
    scope->monitorProperty("a", recorder("a"));
    scope->monitorProperty("b", recorder("b"));
    heard.clear();
    model->bulk([&] {
        model->set("b", 1);
        model->set("a", 2);
        model->set("b", 3);
        EXPECT_EQ(heard, Lines{});
    });
    // The changes are held until bulk() ends and then told one by one, not merged: "b" is told as
    // 1 and again as 3, with "a" between them.
    EXPECT_EQ(heard, (Lines{"b=1", "a=2", "b=3"}));
}

TEST_F(LumScopeTest, ACallbackRegisteredTwiceHearsTwiceAndOneStopRemovesOne) {
    auto model = modelOf({});
    scope->setProperty(model);
    const ValueCallback twice = recorder("x");
    scope->monitorProperty("x", twice);
    scope->monitorProperty("x", twice);
    model->set("x", 1);
    scope->stopMonitoring("x", twice);
    model->set("x", 2);
    scope->stopMonitoring("x", twice);
    model->set("x", 3);
    scope->stopMonitoring("x", twice);  // nothing left: ignored
    // Two registrations hear 1 twice, one stop leaves a single hearing of 2, and the second stop
    // leaves nobody for 3.
    EXPECT_EQ(heard, (Lines{"x=1", "x=1", "x=2"}));
}

TEST_F(LumScopeTest, SceneValuesAreToldEvenWhenTheModelHoldsTheKeyWhichStillWinsLookups) {
    auto model = modelOf({{"k", "model"}});
    scope->setProperty(model);
    scope->monitorProperty("k", recorder("k"));
    scope->setProperty("k", Dynamic("scene"));
    scope->setProperty("only", Dynamic(1));
    EXPECT_EQ(heard, (Lines{"k=model", "k=scene"}));
    // A value told to a watcher can thus differ from the lookup: the watcher last heard "scene",
    // while getProperty() still answers "model".
    EXPECT_EQ(scope->getProperty("k"), Dynamic("model"));
    EXPECT_EQ(scope->getProperty("only"), Dynamic(1));
    // Model keys come first and scene keys after them, without merging, so "k", held by both, is
    // listed twice. Code that counts keys has to allow for this.
    EXPECT_EQ(scope->getKeys(), (Lines{"k", "k", "only"}));
}

TEST_F(LumScopeTest, SceneValuesSetBeforeTheModelStayBehindIt) {
    scope->setProperty("k", Dynamic("scene"));
    scope->setProperty("other", Dynamic("scene"));
    scope->setProperty("nothing", Dynamic());  // null stores nothing
    EXPECT_TRUE(scope->hasAdaptor());
    EXPECT_FALSE(scope->contains("nothing"));
    scope->setProperty(modelOf({{"k", "model"}}));
    // The model now answers for "k", while "other" is not in it and falls through to the scene
    // value set earlier.
    EXPECT_EQ(scope->getProperty("k"), Dynamic("model"));
    EXPECT_EQ(scope->getProperty("other"), Dynamic("scene"));
    scope->removeProperty("other");
    EXPECT_FALSE(scope->contains("other"));
}

TEST_F(LumScopeTest, ACallbackChangingOtherKeysDoesNotDisturbTheWalkOfItsOwnKey) {
    auto model = modelOf({});
    scope->setProperty(model);
    const ValueCallback other = recorder("other");
    scope->monitorProperty("other", other);
    scope->monitorProperty("template", recorder("template1"));
    // The second of three watchers on "template". It empties the list of one key and adds two new
    // keys in the middle of the walk, which still has to go on to "template3".
    scope->monitorProperty("template", [&](const Dynamic&) {
        heard.push_back("rewire");
        scope->stopMonitoring("other", other);  // the last watcher of "other": its list goes
        scope->monitorProperty("fresh1", recorder("fresh1"));
        scope->monitorProperty("fresh2", recorder("fresh2"));
    });
    scope->monitorProperty("template", recorder("template3"));
    model->set("template", "t");
    EXPECT_EQ(heard, (Lines{"template1=t", "rewire", "template3=t"}));
}

TEST_F(LumScopeTest, AWatcherAddedToTheKeyDuringItsWalkIsCalledInThatWalk) {
    auto model = modelOf({});
    scope->setProperty(model);
    bool added = false;
    scope->monitorProperty("k", [&](const Dynamic&) {
        // Adds one watcher at most, so both lines heard below come from a single recorder.
        if (added) return;
        added = true;
        scope->monitorProperty("k", recorder("late"));  // told the current value at once, then by the walk
    });
    model->set("k", 1);
    EXPECT_EQ(heard, (Lines{"late=1", "late=1"}));
}

TEST_F(LumScopeTest, AWatcherThatChangesTheModelWhileItIsFollowedEndsWithTheLatestValue) {
    auto model = modelOf({{"a", 1}, {"b", 1}});
    scope->monitorProperty("a", [&](const Dynamic&) {
        // The two guards make these changes happen once, however often "a" is told while the map
        // is being attached.
        if (model->get("b") == Dynamic(1)) model->set("b", 2);
        if (!model->containsKey("c")) model->add("c", 9);
    });
    scope->monitorProperty("b", recorder("b"));
    scope->monitorProperty("c", recorder("c"));
    scope->setProperty(model);
    ASSERT_FALSE(heard.empty());
    // How many times "b" is told is left open; what counts is that the stale 1 is not the last
    // value heard.
    EXPECT_EQ(heard.back(), "b=2");
    EXPECT_NE(std::find(heard.begin(), heard.end(), "c=9"), heard.end());
    EXPECT_TRUE(scope->contains("c"));
}

TEST_F(LumScopeTest, DisposeForgetsEverythingAndTheScopeCanFollowAgain) {
    auto model = modelOf({{"a", 1}});
    scope->setProperty(model);
    scope->setProperty("s", Dynamic(1));
    scope->monitorProperty("a", recorder("a"));
    scope->dispose();
    EXPECT_FALSE(scope->contains("a"));
    EXPECT_FALSE(scope->hasMapScope());
    EXPECT_FALSE(scope->hasAdaptor());
    // Written while the scope follows nothing, so nobody hears it, but the map keeps the 2 that
    // the new watch below is told as "again=2".
    model->set("a", 2);
    EXPECT_EQ(heard, (Lines{"a=1"}));

    // Following the same map again tells the earlier recorder nothing: dispose() dropped the
    // watchers along with the map and the scene values.
    scope->setProperty(model);
    scope->monitorProperty("a", recorder("again"));
    EXPECT_EQ(heard, (Lines{"a=1", "again=2"}));
}

TEST_F(LumScopeTest, ADestroyedScopeTellsNobodyAndRefusesWatchesWithALogLine) {
    LumTest::LogCapture logs;
    auto model = modelOf({{"a", 1}});
    scope->setProperty(model);
    frame();  // the scope wakes with its object
    scope->monitorProperty("a", recorder("a"));
    // Destroyed at once rather than at a later frame, so the write on the next line already meets
    // a dead scope.
    Platform::destroyImmediate(object);
    model->set("a", 2);
    // Of this watch and the stop after it, one log line results, and neither call throws.
    scope->monitorProperty("a", recorder("late"));
    scope->stopMonitoring("a", recorder("late"));
    EXPECT_EQ(heard, (Lines{"a=1"}));
    EXPECT_EQ(logs.logs(), (Lines{"Boardcaster is null"}));
}

TEST_F(LumScopeTest, GetCallbackReadsTheStoredCallbackAndRefusesOtherValues) {
    bool ran = false;
    // boxCallback() packs a function into a Dynamic, so a callback can sit in a model next to
    // plain values.
    auto model = modelOf({{"cb", LumHost::UI::boxCallback([&](const Dynamic&, const std::vector<Dynamic>&) { ran = true; })},
                          {"text", "x"}});
    scope->setProperty(model);
    scope->getCallback("cb")(Dynamic(), {});
    EXPECT_TRUE(ran);
    // An absent key gives an empty callback, which a caller has to test before calling; a present
    // value of another type throws instead.
    EXPECT_FALSE(scope->getCallback("absent"));
    EXPECT_THROW(static_cast<void>(scope->getCallback("text")), LumEngine::InvalidCastException);
}

}  // namespace
