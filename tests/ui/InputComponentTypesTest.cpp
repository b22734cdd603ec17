#include <gtest/gtest.h>

#include "framework/ui/input/GuiButtonBinder.h"
#include "framework/ui/input/InputComponentTypes.h"
#include "framework/ui/selection/HoverGraphic.h"
#include "platform/Instantiate.h"
#include "platform/SceneTemplate.h"
#include "platform/ui/Toggle.h"
#include "tests/ui/UiFixture.h"

namespace {

using InputComponentTypesTest = UiTest::UiFixture;

// Panels carry these components in their scene data, so a template sets
// their fields before they wake.
TEST_F(InputComponentTypesTest, TemplatesSetBinderAndMarkerFieldsBeforeTheyWake) {
    LumHost::UI::addInputComponentTypes();
    LumHost::UI::addInputComponentTypes();  // again changes nothing
    const auto built = Platform::SceneTemplate::parse(R"({
        "name": "Buy",
        "components": [
            {"type": "Platform.Toggle", "fields": {"isOn": true}},
            {"type": "LumHost.UI.GuiButtonBinder",
             "fields": {"useDoubleClick": true, "onSubmitSoundEvent": "  ui/buy ", "canSetActive": false}},
            {"type": "LumHost.UI.HoverGraphic", "fields": {"graphic": {"ref": "Marker"}, "handleSelect": false}}
        ],
        "children": [{"name": "Marker", "active": false}]
    })",
                                                      engine.resources());
    const auto live = Platform::instantiate(built);
    const auto binder = live->getComponent<LumHost::UI::GuiButtonBinder>();
    ASSERT_TRUE(binder);
    EXPECT_TRUE(binder->useDoubleClick);
    EXPECT_FALSE(binder->canSetActive);
    EXPECT_EQ(binder->onSubmitSoundEvent, "ui/buy");
    EXPECT_EQ(binder->mySelectable, live->getComponent<Platform::Toggle>());
    EXPECT_TRUE(live->getComponent<Platform::Toggle>()->isOn());
    const auto marker = live->getComponent<LumHost::UI::HoverGraphic>();
    EXPECT_FALSE(marker->handleSelect);
    EXPECT_EQ(marker->graphic, live->transform()->getChild(0)->sceneObject());
}

}  // namespace
