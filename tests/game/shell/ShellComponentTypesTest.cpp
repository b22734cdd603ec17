#include <gtest/gtest.h>

#include "framework/ui/UIComponentTypes.h"
#include "game/shell/ShellComponentTypes.h"
#include "game/shell/binders/RealTimeTimerBase.h"
#include "game/shell/binders/RichTextBinder.h"
#include "game/shell/uimodel/StaticUISkel.h"
#include "platform/SceneTemplate.h"
#include "platform/ui/SkeletonGraphic.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using namespace Brask::Quarvel;

class ShellComponentTypesTest : public ShellTest::ShellFixture {};

TEST_F(ShellComponentTypesTest, TemplatesPlaceTheShellsWidgetsWithTheirSettings) {
    LumHost::UI::addUIComponentTypes();
    addShellComponentTypes();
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
    ASSERT_TRUE(root);
    const auto title = root->transform()->find("title")->sceneObject();
    EXPECT_EQ(title->getComponent<Platform::RichText>()->text, "Hi {name}");
    EXPECT_TRUE(title->getComponent<GuiRichTextBinder>());
    const auto timer = root->transform()->find("timer")->sceneObject();
    EXPECT_EQ(timer->getComponent<GuiRichRealTimeTimerBinder>()->timerFormat, LumHost::UI::TimerFormat::Custom);
    const auto model = root->transform()->find("model")->sceneObject();
    EXPECT_EQ(model->getComponent<Platform::SkeletonGraphic>()->timeScale, 2.0f);
    EXPECT_TRUE(model->getComponent<StaticUISkel>()->flipX);
}

}  // namespace
