/*
 * Checks that components named in JSON templates are created with their fields set and that
 * instantiated copies keep those values. Each test writes its resource files into the fixture's
 * folder and loads a template through the engine's resources. The first then reads the values from
 * a copy; the second expects null and a logged reason when skeleton data is unusable.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/EngineLogCapture.h"
#include "platform/Instantiate.h"
#include "platform/WorldComponentTypes.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/camera/Camera.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/rendering/SpriteRenderer.h"
#include "tests/platform/PngBytes.h"
#include "tests/platform/scene/ResourceFolder.h"

namespace {

using namespace Platform;

class WorldComponentTypesTest : public PlatformTest::ResourceFolder {
protected:
    WorldComponentTypesTest() {
        addWorldComponentTypes();
        // Registering a second time has to be accepted, so callers need not track whether it was
        // already done.
        addWorldComponentTypes();
    }
};

TEST_F(WorldComponentTypesTest, TemplatesSetTheFieldsAndCopiesKeepThem) {
    write("Mine/coin.png", PlatformTest::pngBytes(2, 2, {Color::white(), Color::white(), Color::white(), Color::white()}));
    write("Skeletons/tower.json", R"({"animations": [{"name": "idle", "duration": 0.5}], "skins": ["1"]})");
    // Fields refer to resources by path without extension: "Mine/coin" is the PNG written above.
    // Those files have to exist before the template is loaded.
    write("Mine/Monster.json", R"({
      "name": "Monster",
      "components": [
        {"type": "Platform.SpriteRenderer", "fields": {
           "sprite": "Mine/coin", "color": [1, 0, 0, 0.5], "flipX": true, "size": [2, 0.5], "sortingOrder": 4}},
        {"type": "Platform.Camera", "fields": {"orthographicSize": 8.55}},
        {"type": "Platform.ParticleSystem", "fields": {
           "duration": 0.25, "loop": true, "startColor": {"colorMin": [0, 0, 0], "colorMax": [1, 1, 1, 0.5]}}}
      ],
      "children": [{"name": "Body", "components": [
        {"type": "Platform.SkeletonAnimation", "fields": {
           "skeletonData": "Skeletons/tower", "initialSkinName": "1", "animationName": "idle", "loop": true,
           "timeScale": 2}},
        {"type": "Platform.Renderer", "fields": {"sortingOrder": -1}}]}]
    })");
    const auto original = engine.resources().load<SceneObject>("Mine/Monster");
    ASSERT_NE(original, nullptr);
    // The values are read from the copy, so a field lost either in loading or in copying fails the
    // test.
    const auto monster = instantiate(original);

    const auto sprite = monster->getComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sprite, engine.resources().load<Sprite>("Mine/coin"));
    EXPECT_EQ(sprite->color, (Color{1.0f, 0.0f, 0.0f, 0.5f}));
    EXPECT_TRUE(sprite->flipX);
    // The template does not mention flipY, so it keeps its default.
    EXPECT_FALSE(sprite->flipY);
    EXPECT_EQ(sprite->size, (Vector2{2.0f, 0.5f}));
    EXPECT_EQ(sprite->sortingOrder, 4);
    EXPECT_FLOAT_EQ(monster->getComponent<Camera>()->orthographicSize, 8.55f);
    const auto particles = monster->getComponent<ParticleSystem>();
    EXPECT_TRUE(particles->loop);
    // A colour may be given with three or four numbers; here the fourth is the alpha.
    EXPECT_EQ(particles->startColor.colorMax, (Color{1.0f, 1.0f, 1.0f, 0.5f}));

    const auto body = monster->transform()->find("Body")->sceneObject();
    EXPECT_EQ(body->getComponent<Renderer>()->sortingOrder, -1);
    const auto animation = body->getComponent<SkeletonAnimation>();
    ASSERT_NE(animation, nullptr);
    ASSERT_NE(animation->skeletonData, nullptr);
    // Copies share the skeleton data with the original template object; it is not duplicated per
    // instance.
    EXPECT_EQ(animation->skeletonData, original->transform()->find("Body")->sceneObject()->getComponent<SkeletonAnimation>()->skeletonData);
    // No frame is stepped after instantiate, so the initial skin and the looping track must
    // already be in place by the time they are read here.
    EXPECT_EQ(animation->skeleton().skinName(), "1");
    const auto track = animation->state().getCurrent(0);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->animation().name, "idle");
    EXPECT_TRUE(track->loop());
    EXPECT_FLOAT_EQ(animation->timeScale, 2.0f);
}

TEST_F(WorldComponentTypesTest, BadSkeletonDataFailsTheTemplateWithTheReason) {
    // The animation has a name but no duration, which the decoder rejects.
    write("Skeletons/broken.json", R"({"animations": [{"name": "idle"}]})");
    write("Broken.json", R"({"name": "Broken", "components": [
        {"type": "Platform.SkeletonAnimation", "fields": {"skeletonData": "Skeletons/broken"}}]})");
    write("Missing.json", R"({"name": "Missing", "components": [
        {"type": "Platform.SkeletonAnimation", "fields": {"skeletonData": "Skeletons/none"}}]})");
    // Has to exist before the loads, since the reasons are logged while they run.
    EngineLogCapture log;
    // A bad field fails the whole template: the load gives null and does not throw, and the log
    // carries the reason. For the missing file that reason includes its path.
    EXPECT_EQ(engine.resources().load<SceneObject>("Broken"), nullptr);
    EXPECT_TRUE(log.contains("without name or duration")) << log.errors().front();
    EXPECT_EQ(engine.resources().load<SceneObject>("Missing"), nullptr);
    EXPECT_TRUE(log.contains("Skeletons/none"));
}

}  // namespace
