#include <gtest/gtest.h>

#include "framework/ui/element/DropdownElement.h"
#include "framework/ui/element/ElementValues.h"
#include "framework/ui/element/SliderElement.h"
#include "framework/ui/element/ToggleElement.h"
#include "framework/ui/element/ValueInputElement.h"
#include "tests/support/MapShadow.h"
#include "tests/ui/ElementTestSupport.h"

namespace {

using namespace LumHost::UI;
using LumEngine::Dynamic;
using Lines = std::vector<std::string>;
using Shadow = LumTest::MapShadow<std::string, Dynamic>;

TEST(SliderElementTest, StartsAtZeroOfZeroToOne) {
    auto slider = SliderElement::create();
    EXPECT_EQ(slider->get("min"), Dynamic(0.0f));
    EXPECT_EQ(slider->get("max"), Dynamic(1.0f));
    EXPECT_EQ(slider->get("value"), Dynamic(0.0f));
    EXPECT_EQ(slider->get("fillPercent"), Dynamic(0.0f));
    EXPECT_EQ(slider->get("interactable"), Dynamic(true));
}

TEST(SliderElementTest, FillIsTheValueOverTheMaximumWhenThatIsPositive) {
    auto slider = SliderElement::create();
    slider->setMinMax(0.0f, 4.0f);
    slider->setSliderValue(1.0f);
    EXPECT_EQ(slider->get("value"), Dynamic(1.0f));
    EXPECT_EQ(slider->get("fillPercent"), Dynamic(0.25f));
    slider->setMinMax(2.0f, 4.0f);  // the minimum is not subtracted
    slider->setSliderValue(3.0f);
    EXPECT_EQ(slider->get("fillPercent"), Dynamic(0.75f));
    slider->setMinMax(0.0f, 0.0f);
    slider->setSliderValue(5.0f);
    EXPECT_EQ(slider->get("fillPercent"), Dynamic(0.75f));  // left alone
}

TEST(SliderElementTest, AReportedValueRunsTheHandlerOnlyWhenItDiffers) {
    auto slider = SliderElement::create();
    std::vector<float> heard;
    slider->onSliderChanged = [&](float v) { heard.push_back(v); };
    UiTest::fire(*slider, "sliderCallback", {Dynamic(0.0f)});
    UiTest::fire(*slider, "sliderCallback", {Dynamic(0.5f)});
    UiTest::fire(*slider, "sliderCallback", {Dynamic(0.5f)});
    EXPECT_EQ(heard, std::vector<float>{0.5f});
    EXPECT_EQ(slider->currentValue(), 0.5f);
}

TEST(DropdownElementTest, OnlyAChangedIndexRunsTheHandler) {
    auto dropdown = DropdownElement::create();
    std::vector<std::int32_t> heard;
    dropdown->onOptionChange = [&](std::int32_t i) { heard.push_back(i); };
    dropdown->setValue(2);
    EXPECT_EQ(dropdown->get("popupListIndex"), Dynamic(2));
    UiTest::fire(*dropdown, "popupListIndexCallback", {Dynamic(2)});
    UiTest::fire(*dropdown, "popupListIndexCallback", {Dynamic(1)});
    EXPECT_EQ(heard, std::vector<std::int32_t>{1});
    EXPECT_EQ(dropdown->currentValue(), 1);
    dropdown->setOptions({"a", "b"});
    EXPECT_EQ(unboxed<DropdownElement::Options>(dropdown->get("popupListOptions")), (Lines{"a", "b"}));
}

TEST(ToggleElementTest, AReportedChangeIsStoredWithoutWritingValue) {
    auto toggle = ToggleElement::create();
    Shadow shadow(toggle);
    std::vector<bool> heard;
    toggle->onToggle = [&](bool v) { heard.push_back(v); };
    UiTest::fire(*toggle, "toggle", {Dynamic(false)});  // the current state: nothing
    UiTest::fire(*toggle, "toggle", {Dynamic(true)});
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_TRUE(toggle->currentValue());
    EXPECT_EQ(shadow.trail(), Lines{});
    toggle->setCurrentValue(false);
    EXPECT_EQ(shadow.trail(), Lines{"+value:False"});
}

TEST(ValueInputElementTest, TheSameTextTwiceChangesAndTellsOnce) {
    auto input = ValueInputElement::create();
    Shadow shadow(input);
    Lines told;
    input->onValueChange += [&](const std::string& text) { told.push_back(text); };
    UiTest::fire(*input, "inputCallback", {Dynamic("abc")});
    UiTest::fire(*input, "inputCallback", {Dynamic("abc")});
    EXPECT_EQ(told, Lines{"abc"});
    EXPECT_EQ(shadow.trail(), Lines{"+inputValue:abc"});
    EXPECT_EQ(input->currentValue(), "abc");
}

TEST(ValueInputElementTest, StartsFromItsDefault) {
    const ValueInputElement input("42");
    EXPECT_EQ(input.currentValue(), "42");
    EXPECT_EQ(input.get("inputValue"), Dynamic("42"));
}

}  // namespace
