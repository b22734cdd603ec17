/*
 * Builds small object trees from JSON scene templates and checks that every component looked up
 * was created with the field values the template gave. Each test registers the component types
 * first, because the template names its components only by type string, then parses with the
 * resources of the fixture's engine and looks the children up by name. Between them the tests
 * cover text, numbers, flags, an enum, a curve and a reference to another object.
 */
#include <gtest/gtest.h>

#include "framework/ui/UIComponentTypes.h"
#include "game/shell/ShellComponentTypes.h"
#include "game/shell/binders/RealTimeTimerBase.h"
#include "game/shell/binders/RichTextBinder.h"
#include "game/shell/binders/SpriteBinders.h"
#include "game/shell/binders/TweenBinders.h"
#include "game/shell/binders/WorldSpaceButtonBinder.h"
#include "game/shell/binders/WorldSpaceListBinder.h"
#include "game/shell/touch/AlphaButton.h"
#include "game/shell/touch/AvoidNotchScript.h"
#include "game/shell/uimodel/StaticUISkel.h"
#include "platform/SceneTemplate.h"
#include "platform/WorldComponentTypes.h"
#include "platform/ui/SkeletonGraphic.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using namespace Brask::Quarvel;

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class ShellComponentTypesTest : public ShellTest::ShellFixture {};

TEST_F(ShellComponentTypesTest, TemplatesPlaceTheShellsWidgetsWithTheirSettings) {
    LumHost::UI::addUIComponentTypes();
    addShellComponentTypes();
    // The second call is deliberate: registering the same types again must be harmless, and the
    // parse below has to work after it.
    addShellComponentTypes();
    const auto root = Platform::SceneTemplate::parse(R"({
      "name": "card",
      "components": [{"type": "LumHost.UI.LumScope"}],
      "children": [
        {"name": "title", "components": [
          {"type": "Platform.RichText", "fields": {"text": "Hi {name}", "color": "#FF0000"}},
          {"type": "Brask.Quarvel.GuiRichTextBinder"}]},
        {"name": "timer", "components": [
          {"type": "Platform.RichText", "fields": {"text": "MM:SS"}},
          {"type": "Brask.Quarvel.GuiRichRealTimeTimerBinder", "fields": {"timerFormat": 2}}]},
        {"name": "model", "components": [
          {"type": "Platform.SkeletonGraphic", "fields": {"startingAnimation": "idle", "timeScale": 2}},
          {"type": "Brask.Quarvel.StaticUISkel", "fields": {"towerID": "tw01", "flipX": true}}]}
      ]})",
                                                     engine.resources());
    // Stops the test here on a failed parse, since every line below dereferences the root.
    ASSERT_TRUE(root);
    const auto title = root->transform()->find("title")->sceneObject();
    EXPECT_EQ(title->getComponent<Platform::RichText>()->text, "Hi {name}");
    EXPECT_TRUE(title->getComponent<GuiRichTextBinder>());
    const auto timer = root->transform()->find("timer")->sceneObject();
    // The template writes the enum as a plain number, so this ties the stored 2 to Custom;
    // renumbering the enum would change what existing templates mean.
    EXPECT_EQ(timer->getComponent<GuiRichRealTimeTimerBinder>()->timerFormat, LumHost::UI::TimerFormat::Custom);
    const auto model = root->transform()->find("model")->sceneObject();
    // The JSON holds the integer 2, which has to arrive in a float field.
    EXPECT_EQ(model->getComponent<Platform::SkeletonGraphic>()->timeScale, 2.0f);
    EXPECT_TRUE(model->getComponent<StaticUISkel>()->flipX);
}

TEST_F(ShellComponentTypesTest, TemplatesPlaceTheWorldBindersAndTouchBehaviours) {
    // The first test does without this call; this template also names sprite, collider and
    // particle components of the platform.
    Platform::addWorldComponentTypes();
    LumHost::UI::addUIComponentTypes();
    addShellComponentTypes();
    const auto root = Platform::SceneTemplate::parse(R"({
      "name": "floor",
      "components": [{"type": "LumHost.UI.LumScope"}],
      "children": [
        {"name": "bar", "components": [
          {"type": "Platform.SpriteRenderer", "fields": {"size": [2, 1]}},
          {"type": "Brask.Quarvel.FillableSpriteBinder", "fields": {"canChangeFillHorizontal": true}}]},
        {"name": "lift", "components": [
          {"type": "Platform.BoxCollider2D"},
          {"type": "Brask.Quarvel.WorldSpaceButtonInteractableBinder",
           "fields": {"useDoubleClick": true, "enableState": {"ref": "lift/on"}}}],
         "children": [{"name": "on"}]},
        {"name": "rows", "components": [
          {"type": "Brask.Quarvel.WorldSpaceListBinder", "fields": {"spacingY": -1.5}}]},
        {"name": "fade", "components": [
          {"type": "Platform.ParticleSystem"},
          {"type": "Brask.Quarvel.ParticleColorMaxAlphaTweenBinder", "fields": {"tweenId": "out", "alphaCurve": [[0, 1], [1, 0]]}}]},
        {"name": "top", "components": [
          {"type": "Platform.RectTransform"},
          {"type": "Brask.Quarvel.AvoidNotchScript", "fields": {"moveLower": true}},
          {"type": "Brask.Quarvel.AlphaButton", "fields": {"AlphaThreshold": 0.5}}]}
      ]})",
                                                     engine.resources());
    ASSERT_TRUE(root);
    // Paths start below the root, so the root's own name, floor, is not part of them.
    const auto find = [&root](const char* path) { return root->transform()->find(path)->sceneObject(); };
    EXPECT_TRUE(find("bar")->getComponent<FillableSpriteBinder>()->canChangeFillHorizontal);
    const auto lift = find("lift")->getComponent<WorldSpaceButtonInteractableBinder>();
    EXPECT_TRUE(lift->useDoubleClick);
    // The reference is a path from the root too, and it points to a child written after the
    // component that uses it, so it can only be resolved once the children exist.
    EXPECT_EQ(lift->enableState, find("lift/on"));
    EXPECT_EQ(find("rows")->getComponent<WorldSpaceListBinder>()->spacingY, -1.5f);
    // No duration is set in the template: the expected 1 agrees with the curve, whose keys go from
    // [0, 1] to [1, 0].
    EXPECT_EQ(find("fade")->getComponent<ParticleColorMaxAlphaTweenBinder>()->getDuration(), 1.0f);
    EXPECT_TRUE(find("top")->getComponent<AvoidNotchScript>()->moveLower);
    EXPECT_EQ(find("top")->getComponent<AlphaButton>()->AlphaThreshold, 0.5f);
}

}  // namespace
