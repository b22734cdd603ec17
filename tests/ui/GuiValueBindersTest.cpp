#include <gtest/gtest.h>

#include "framework/ui/element/ElementValues.h"
#include "framework/ui/element/ToggleElement.h"
#include "framework/ui/input/GuiDropdownBinder.h"
#include "framework/ui/input/GuiSliderBinder.h"
#include "framework/ui/input/GuiToggleBinder.h"
#include "platform/EngineLogCapture.h"
#include "tests/ui/InputBinderFixture.h"

namespace {

using LumEngine::Dynamic;
using LumHost::UI::GuiDropdownBinder;
using LumHost::UI::GuiSliderBinder;
using LumHost::UI::GuiToggleBinder;
using Strings = std::vector<std::string>;

using GuiToggleBinderTest = UiTest::InputBinderFixture;

TEST_F(GuiToggleBinderTest, ReportsTheStateAtStartAndEveryChangeAlsoThroughValue) {
    record({"toggle"});
    auto binder = bind<GuiToggleBinder, Platform::Toggle>("Toggle", [](GuiToggleBinder& b) { b.canChangeValue = true; });
    binder->myToggle->setIsOnWithoutNotify(true);
    frame();
    model->set("value", false);
    events->tap(binder->sceneObject());  // the player flips it back on
    EXPECT_EQ(calls, (Strings{"toggle(True)", "toggle(False)", "toggle(True)"}));
}

TEST_F(GuiToggleBinderTest, WithoutCanChangeValueTheModelDoesNotMoveIt) {
    model->set("value", true);
    auto binder = bind<GuiToggleBinder, Platform::Toggle>("Toggle");
    frame();
    model->set("value", true);
    EXPECT_FALSE(binder->myToggle->isOn());
}

TEST_F(GuiToggleBinderTest, AWidgetLostAfterStartIsLoggedAndDestroyStopsTheReports) {
    record({"toggle"});
    auto binder = bind<GuiToggleBinder, Platform::Toggle>("Toggle", [](GuiToggleBinder& b) { b.canChangeValue = true; });
    frame();
    auto toggle = binder->myToggle;
    binder->myToggle = nullptr;
    {
        const Platform::EngineLogCapture log;
        model->set("value", true);
        EXPECT_EQ(log.errors(), Strings{"Toggle is Null at SceneObject: Toggle"});
    }
    calls.clear();
    Platform::destroyImmediate(binder);
    toggle->setIsOn(true);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(toggle->onValueChanged.listenerCount(), 0u);
}

TEST_F(GuiToggleBinderTest, NoWidgetAtStartMeansNoWatchAndNoReport) {
    record({"toggle"});
    auto object = child(panel, "Bare");
    auto binder = object->addComponent<GuiToggleBinder>();
    binder->canChangeValue = true;
    frame();
    model->set("value", true);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(binder->monitorCount(), 1u);  // "enable" only
}

TEST_F(GuiToggleBinderTest, WithItsModelAPlayersFlipIsStoredButNotWrittenBackAsValue) {
    auto element = LumHost::UI::ToggleElement::create();
    std::vector<bool> heard;
    element->onToggle = [&](bool on) { heard.push_back(on); };
    scope->setProperty(element);
    auto binder = bind<GuiToggleBinder, Platform::Toggle>("Toggle", [](GuiToggleBinder& b) { b.canChangeValue = true; });
    frame();
    Dynamic before;
    Dynamic after;
    const bool hadValue = element->tryGetValue("value", before);
    events->tap(binder->sceneObject());
    EXPECT_TRUE(binder->myToggle->isOn());
    EXPECT_TRUE(element->currentValue());
    EXPECT_EQ(element->tryGetValue("value", after), hadValue);  // the model's "value" is left as it was
    EXPECT_EQ(after, before);
    element->setCurrentValue(false);
    EXPECT_FALSE(binder->myToggle->isOn());
    EXPECT_EQ(heard, std::vector<bool>{true});  // the widget's echo of the model's own change is no news
}

using GuiSliderBinderTest = UiTest::InputBinderFixture;

TEST_F(GuiSliderBinderTest, FollowsRangeAndValueAndReportsChanges) {
    record({"sliderCallback"});
    model->set("min", 1.0f);
    model->set("max", 4.0f);
    auto binder = bind<GuiSliderBinder, Platform::Slider>("Slider", [](GuiSliderBinder& b) {
        b.canChangeMinMax = true;
        b.canChangeCurrent = true;
    });
    frame();  // the minimum pulls the value up to 1 before the first report
    model->set("value", 2.5f);
    model->set("value", 9.0f);
    EXPECT_EQ(calls, (Strings{"sliderCallback(1)", "sliderCallback(2.5)", "sliderCallback(4)"}));
    EXPECT_FLOAT_EQ(binder->mySlider->value(), 4.0f);
}

TEST_F(GuiSliderBinderTest, SettingsGateTheKeysAndALostSliderIsLogged) {
    model->set("max", 10.0f);
    model->set("value", 5.0f);
    auto binder = bind<GuiSliderBinder, Platform::Slider>("Slider", [](GuiSliderBinder& b) { b.canChangeCurrent = true; });
    frame();
    EXPECT_FLOAT_EQ(binder->mySlider->maxValue(), 1.0f);
    EXPECT_FLOAT_EQ(binder->mySlider->value(), 1.0f);
    binder->mySlider = nullptr;
    const Platform::EngineLogCapture log;
    model->set("value", 0.5f);
    EXPECT_EQ(log.errors(), Strings{"Slider is Null at SceneObject: Slider"});
}

using GuiDropdownBinderTest = UiTest::InputBinderFixture;

TEST_F(GuiDropdownBinderTest, OptionsAreAppendedAndTheIndexIsReported) {
    record({"popupListIndexCallback"});
    auto binder = bind<GuiDropdownBinder, Platform::Dropdown>("Dropdown", [](GuiDropdownBinder& b) {
        b.canChangeOptions = true;
        b.canSelectOption = true;
    });
    frame();
    model->set("popupListOptions", LumHost::UI::boxed(Strings{"a", "b"}));
    model->set("popupListOptions", LumHost::UI::boxed(Strings{"c", "d"}));
    model->set("popupListOptions", Dynamic());  // a missing list adds nothing
    model->set("popupListIndex", 2);
    EXPECT_EQ(binder->myDropdown->options(), (Strings{"a", "b", "c", "d"}));
    EXPECT_EQ(calls, (Strings{"popupListIndexCallback(0)", "popupListIndexCallback(2)"}));
    binder->myDropdown = nullptr;
    const Platform::EngineLogCapture log;
    model->set("popupListIndex", 1);
    EXPECT_EQ(log.errors(), Strings{"Dropdown is Null at SceneObject: Dropdown"});
}

}  // namespace
