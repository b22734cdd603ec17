/*
 * Checks skeleton data and the component that plays it. The first tests decode JSON bytes directly
 * or through the registered asset type; the later ones put the component on an object and advance
 * the engine, comparing track times, skins and completion. Playback moves with engine frames,
 * while setting an animation takes effect at once. Frames of 1/64 s and scales that are powers of
 * two add up without rounding, which lets the tests ask for exact frames.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/EngineException.h"
#include "platform/EngineLogCapture.h"
#include "platform/SceneObject.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonData.h"
#include "platform/bundles/AssetTypes.h"

namespace {

using namespace Platform;

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

TEST(SkeletonDataTest, DecodesAnimationsAndSkinsWithTheDefaultSkin) {
    const auto data = SkeletonData::decode(
        "tower", bytesOf(R"({"animations": [{"name": "idle", "duration": 1.5}, {"name": "appear", "duration": 0}],
                             "skins": ["1", "2"]})"));
    EXPECT_EQ(data->name(), "tower");
    ASSERT_NE(data->findAnimation("idle"), nullptr);
    EXPECT_FLOAT_EQ(data->findAnimation("idle")->duration, 1.5f);
    // Names are matched with case.
    EXPECT_EQ(data->findAnimation("Idle"), nullptr);
    // The skin "default" is put first although the JSON does not list it.
    EXPECT_EQ(data->skins(), (std::vector<std::string>{"default", "1", "2"}));
    EXPECT_TRUE(data->hasSkin("1"));
    EXPECT_FALSE(data->hasSkin("3"));
    // Both keys may be absent; an empty object is valid data.
    EXPECT_TRUE(SkeletonData::decode("empty", bytesOf("{}"))->animations().empty());
}

TEST(SkeletonDataTest, RefusesBytesThatAreNoSkeletonData) {
    // The list covers text that does not parse, a wrong top-level or member type, a missing name
    // or duration, a negative duration, an empty name, a repeated name, and skins that are no list
    // of strings.
    for (const char* bad : {"not json", "[]", R"({"animations": {}})", R"({"animations": [{"name": "a"}]})",
                            R"({"animations": [{"duration": 1}]})", R"({"animations": [{"name": "a", "duration": -1}]})",
                            R"({"animations": [{"name": "", "duration": 1}]})",
                            R"({"animations": [{"name": "a", "duration": 1}, {"name": "a", "duration": 2}]})",
                            R"({"skins": "1"})", R"({"skins": [1]})"}) {
        EXPECT_THROW((void)SkeletonData::decode("bad", bytesOf(bad)), EngineException) << bad;
    }
}

TEST(SkeletonDataTest, BundlesHoldSkeletonDataOnceTheTypeIsRegistered) {
    SkeletonData::registerBundleType();
    // The repeated registration must be harmless, and it has to precede decoding by type.
    SkeletonData::registerBundleType();
    const auto asset = AssetTypes::decode(SkeletonData::kBundleType, "monster",
                                          bytesOf(R"({"animations": [{"name": "walk", "duration": 1}]})"));
    // The registry hands back a general asset, so the cast also proves which type was made.
    const auto data = std::dynamic_pointer_cast<SkeletonData>(asset);
    ASSERT_NE(data, nullptr);
    EXPECT_NE(data->findAnimation("walk"), nullptr);
}

class SkeletonAnimationTest : public ::testing::Test {
protected:
    // Runs after the engine member is built. The data is assigned after the component was added,
    // which is early enough because no frame has run yet.
    SkeletonAnimationTest() {
        animation = SceneObject::create("Tower")->addComponent<SkeletonAnimation>();
        animation->skeletonData = SkeletonData::create(
            "tower", {{"attack", 0.5f}, {"idle", 1.0f}, {"appear", 0.0f}}, {"1"});
    }

    Engine engine;
    std::shared_ptr<SkeletonAnimation> animation;
};

TEST_F(SkeletonAnimationTest, TrackCompletesExactlyAfterTheAnimationsLengthOfGameTime) {
    struct Case {
        const char* what;
        bool loop;
        float componentScale;
        float entryScale;
        float engineScale;
        int framesToComplete;  // of 1/64 s; "attack" lasts 0.5 s
    };
    // The frame count is 0.5 s × 64 divided by the product of the three scales: 32 at normal
    // speed, 16 when one scale is 2, 64 when game time is halved.
    const Case cases[] = {
        {"once", false, 1.0f, 1.0f, 1.0f, 32},
        {"a loop after its first round", true, 1.0f, 1.0f, 1.0f, 32},
        {"component twice as fast", false, 2.0f, 1.0f, 1.0f, 16},
        {"entry twice as fast", false, 1.0f, 2.0f, 1.0f, 16},
        {"game time at half speed", false, 1.0f, 1.0f, 0.5f, 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine.time().setTimeScale(c.engineScale);
        animation->timeScale = c.componentScale;
        // The cases share one component; setting the animation anew gives a fresh entry whose time
        // starts at zero, and the scales are set again each round.
        const auto entry = animation->state().setAnimation(0, "attack", c.loop);
        entry->timeScale = c.entryScale;
        EXPECT_EQ(animation->state().getCurrent(0), entry);
        // Stops one frame short, at 31/64 s in the unscaled case, to show that completion does not
        // come early.
        engine.runFrames(c.framesToComplete - 1);
        EXPECT_FALSE(entry->isComplete());
        engine.runFrames(1);
        EXPECT_TRUE(entry->isComplete());
        engine.runFrames(c.framesToComplete / 2);
        EXPECT_TRUE(entry->isComplete());
        // Half a length more brings the track to 0.75 s. The loop wraps that to 0.25 s into its
        // second round, while the single run holds at its end, 0.5 s.
        EXPECT_FLOAT_EQ(entry->animationTime(), c.loop ? 0.25f : 0.5f);
    }
}

TEST_F(SkeletonAnimationTest, AnimationOfNoLengthIsCompleteAtOnce) {
    // The track time of 0 already reaches a length of 0, so no frame is needed.
    EXPECT_TRUE(animation->state().setAnimation(0, "appear", false)->isComplete());
}

TEST_F(SkeletonAnimationTest, NewAnimationReplacesTheTrackAndTheOldEntryStops) {
    const auto attack = animation->state().setAnimation(0, "attack", false);
    engine.runFrames(16);
    const auto idle = animation->state().setAnimation(0, "idle", true);
    engine.runFrames(16);
    EXPECT_EQ(animation->state().getCurrent(0), idle);
    // Sixteen frames are 0.25 s. The replaced entry can still be read through its pointer, but
    // later frames no longer advance it, so it never completes.
    EXPECT_FLOAT_EQ(attack->trackTime(), 0.25f);
    EXPECT_FLOAT_EQ(idle->trackTime(), 0.25f);
    EXPECT_FALSE(attack->isComplete());

    const auto other = animation->state().setAnimation(1, "attack", false);
    // Tracks are independent: filling track 1 leaves track 0 playing, and an index not in use
    // reads as null.
    EXPECT_EQ(animation->state().getCurrent(0), idle);
    EXPECT_EQ(animation->state().getCurrent(1), other);
    EXPECT_EQ(animation->state().getCurrent(2), nullptr);
}

TEST_F(SkeletonAnimationTest, UnknownAnimationsAndTracksThrowAndChangeNothing) {
    const auto idle = animation->state().setAnimation(0, "idle", true);
    EXPECT_THROW((void)animation->state().setAnimation(0, "dance", true), EngineException);
    EXPECT_THROW((void)animation->state().setAnimation(-1, "idle", true), EngineException);
    // The same entry is still current, so a refused call does not clear the track first.
    EXPECT_EQ(animation->state().getCurrent(0), idle);

    const auto bare = SceneObject::create("Bare")->addComponent<SkeletonAnimation>();
    EXPECT_THROW((void)bare->state().setAnimation(0, "idle", true), EngineException);
    engine.runFrames(2);  // no data: nothing to play, nothing thrown
}

TEST_F(SkeletonAnimationTest, ClearStateStopsEveryTrackAndResetsThePose) {
    EXPECT_TRUE(animation->skeleton().inSetupPose());
    animation->state().setAnimation(0, "idle", true);
    animation->state().setAnimation(1, "attack", false);
    engine.runFrames(1);
    // One frame of playback is enough to move the skeleton out of its setup pose.
    EXPECT_FALSE(animation->skeleton().inSetupPose());
    animation->clearState();
    EXPECT_TRUE(animation->state().empty());
    EXPECT_EQ(animation->state().getCurrent(0), nullptr);
    EXPECT_TRUE(animation->skeleton().inSetupPose());
}

TEST_F(SkeletonAnimationTest, StartSetsTheInitialSkinAndAnimation) {
    const auto tower = SceneObject::create("Tower 2")->addComponent<SkeletonAnimation>();
    tower->skeletonData = animation->skeletonData;
    tower->initialSkinName = "1";  // set after creation, before the first frame
    tower->animationName = "idle";
    tower->loop = true;
    engine.runFrames(1);
    EXPECT_EQ(tower->skeleton().skinName(), "1");
    ASSERT_NE(tower->state().getCurrent(0), nullptr);
    EXPECT_EQ(tower->state().getCurrent(0)->animation().name, "idle");
    // Start runs before the tracks advance within the same frame, so the new track has already
    // played one frame.
    EXPECT_FLOAT_EQ(tower->state().getCurrent(0)->trackTime(), Engine::kDefaultFrameTime);

    // An unknown skin set directly throws and keeps the current one, unlike an unknown initial
    // skin, which is merely warned about.
    EXPECT_THROW(tower->skeleton().setSkin("9"), EngineException);
    EXPECT_EQ(tower->skeleton().skinName(), "1");
    tower->skeleton().setSkin("default");
    EXPECT_EQ(tower->skeleton().skinName(), "default");
}

TEST_F(SkeletonAnimationTest, UnknownInitialSkinOrAnimationIsWarnedAndLeftOut) {
    EngineLogCapture log;
    animation->initialSkinName = "9";
    animation->animationName = "dance";
    engine.runFrames(1);
    EXPECT_EQ(animation->skeleton().skinName(), "default");
    EXPECT_EQ(animation->state().getCurrent(0), nullptr);
    // One warning for the skin and one for the animation: the first problem does not stop the
    // second from being looked at.
    EXPECT_EQ(log.warnings().size(), 2u);
}

}  // namespace
