#include <gtest/gtest.h>

#include <functional>

#include "framework/ui/element/AnimatorElement.h"
#include "framework/ui/element/ButtonUpDownElement.h"
#include "framework/ui/element/CanvasGroupElement.h"
#include "framework/ui/element/CurveElement.h"
#include "framework/ui/element/ElementValues.h"
#include "framework/ui/element/LabelElement.h"
#include "framework/ui/element/MaterialElement.h"
#include "framework/ui/element/MultiFieldLabelElement.h"
#include "framework/ui/element/ScrollRectElement.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/element/TextElement.h"
#include "framework/ui/element/TweenElement.h"
#include "framework/ui/element/WidgetElement.h"
#include "tests/support/MapShadow.h"
#include "tests/ui/ElementTestSupport.h"

namespace {

using namespace LumHost::UI;
using LumEngine::Dynamic;
using Lines = std::vector<std::string>;
using Shadow = LumTest::MapShadow<std::string, Dynamic>;

TEST(UIElementTest, IsVisibleFromTheStartAndEveryWriteNotifies) {
    auto element = UIElement::create();
    EXPECT_EQ(element->count(), 1);
    EXPECT_TRUE(element->enabled());
    EXPECT_EQ(element->initSize(), 1);
    Shadow shadow(element);
    element->setEnabled(false);
    element->setEnabled(false);
    element->setProperty("custom", Dynamic(3));
    EXPECT_EQ(shadow.trail(), (Lines{"=enable:False<True", "=enable:False<False", "+custom:3"}));
}

// One setter call and the single key it must write, with the value it holds.
struct SetterCase {
    std::string name;
    std::function<std::shared_ptr<LumEngine::observable::MutablePropertyMap>()> make;
    std::function<void(LumEngine::observable::MutablePropertyMap&)> call;
    std::string key;
    std::function<bool(const Dynamic&)> holds;
};

template <class E>
std::function<std::shared_ptr<LumEngine::observable::MutablePropertyMap>()> made() {
    return [] { return std::make_shared<E>(); };
}

template <class E>
std::function<void(LumEngine::observable::MutablePropertyMap&)> on(std::function<void(E&)> call) {
    return [call](LumEngine::observable::MutablePropertyMap& map) { call(static_cast<E&>(map)); };
}

std::function<bool(const Dynamic&)> is(Dynamic expected) {
    return [expected](const Dynamic& value) { return value == expected; };
}

TEST(UIElementTest, EverySetterWritesExactlyItsKeyWithItsValueType) {
    const Platform::Color orange{1.0f, 0.5f, 0.0f, 1.0f};
    const std::vector<SetterCase> cases = {
        {"animator state", made<AnimatorElement>(), on<AnimatorElement>([](auto& e) { e.setAnimatorState("run"); }),
         "animatorState", is("run")},
        {"animator trigger", made<AnimatorElement>(), on<AnimatorElement>([](auto& e) { e.setTrigger("hit"); }),
         "animatorTrigger", is("hit")},
        {"animator parameter", made<AnimatorElement>(), on<AnimatorElement>([](auto& e) { e.setParameter("speed", 2); }),
         "animatorParam",
         [](const Dynamic& v) { return unboxed<AnimatorElement::Parameter>(v) == AnimatorElement::Parameter("speed", 2); }},
        {"animator speed", made<AnimatorElement>(), on<AnimatorElement>([](auto& e) { e.setSpeed(1.5f); }), "animatorSpeed",
         is(1.5f)},
        {"canvas group", made<CanvasGroupElement>(), on<CanvasGroupElement>([](auto& e) { e.setInteractable(false); }),
         "interactable", is(false)},
        {"curve output", made<CurveElement>(), on<CurveElement>([](auto& e) { e.setOutputName("alpha"); }),
         "curveOutputName", is("alpha")},
        {"curve input", made<CurveElement>(), on<CurveElement>([](auto& e) { e.setCurveValue(0.25f); }), "curveInput",
         is(0.25f)},
        {"label", made<LabelElement>(), on<LabelElement>([](auto& e) { e.setLabel(Dynamic(12)); }), "text", is(12)},
        {"styled label", made<LabelElement>(), on<LabelElement>([](auto& e) { e.setLabel(Dynamic(12), "b"); }), "text",
         is("<b 12>")},
        {"label template", made<LabelElement>(), on<LabelElement>([](auto& e) { e.setTemplate("{n}"); }), "template",
         is("{n}")},
        {"material tiling", made<MaterialElement>(),
         on<MaterialElement>([](auto& e) { e.setTilingScale("_Main", {2.0f, 3.0f}); }), "textureTiling",
         [](const Dynamic& v) {
             return unboxed<MaterialElement::Tiling>(v) == MaterialElement::Tiling("_Main", Platform::Vector2{2.0f, 3.0f});
         }},
        {"material offset", made<MaterialElement>(),
         on<MaterialElement>([](auto& e) { e.setTilingOffset("_Main", {0.5f, 0.0f}); }), "textureOffset",
         [](const Dynamic& v) {
             return unboxed<MaterialElement::Tiling>(v) == MaterialElement::Tiling("_Main", Platform::Vector2{0.5f, 0.0f});
         }},
        {"multi-field label", made<MultiFieldLabelElement>(),
         on<MultiFieldLabelElement>([](auto& e) { e.setLabel("title", "Hi"); }), "title", is("Hi")},
        {"scroll position", made<ScrollRectElement>(), on<ScrollRectElement>([](auto& e) { e.setVerticalPosition(0.3f); }),
         "posY", is(0.3f)},
        {"scroll to top", made<ScrollRectElement>(), on<ScrollRectElement>([](auto& e) { e.scrollToTop(); }), "posY",
         is(1.0f)},
        {"scroll to bottom", made<ScrollRectElement>(), on<ScrollRectElement>([](auto& e) { e.scrollToBottom(); }), "posY",
         is(0.0f)},
        {"scroll horizontal", made<ScrollRectElement>(),
         on<ScrollRectElement>([](auto& e) { e.setScrollHorizontalEnabled(false); }), "scrollHorizontal", is(false)},
        {"scroll vertical", made<ScrollRectElement>(),
         on<ScrollRectElement>([](auto& e) { e.setScrollVerticalEnabled(true); }), "scrollVertical", is(true)},
        {"sprite name", made<SpriteElement>(), on<SpriteElement>([](auto& e) { e.setSpriteName("coin"); }), "spriteName",
         is("coin")},
        {"sprite fill", made<SpriteElement>(), on<SpriteElement>([](auto& e) { e.setFill(0.5f); }), "fillPercent",
         is(0.5f)},
        {"sprite colour", made<SpriteElement>(), on<SpriteElement>([orange](auto& e) { e.setColor(orange); }), "color",
         [orange](const Dynamic& v) { return unboxed<Platform::Color>(v) == orange; }},
        {"text", made<TextElement>(), on<TextElement>([](auto& e) { e.setText("hello"); }), "text", is("hello")},
        {"text template", made<TextElement>(), on<TextElement>([](auto& e) { e.setTemplate("{a}"); }), "template",
         is("{a}")},
        {"texture", made<TextureElement>(), on<TextureElement>([](auto& e) { e.setTexture("img/a.png"); }), "texture2d",
         is("img/a.png")},
        {"tween start", made<TweenElement>(), on<TweenElement>([](auto& e) { e.startTween("pop"); }), "playTween",
         is("pop")},
        {"tween reset", made<TweenElement>(), on<TweenElement>([](auto& e) { e.resetTween("pop"); }), "playTweenReset",
         is("pop")},
        {"widget colour", made<WidgetElement>(), on<WidgetElement>([orange](auto& e) { e.setColor(orange); }), "color",
         [orange](const Dynamic& v) { return unboxed<Platform::Color>(v) == orange; }},
        {"widget alpha", made<WidgetElement>(), on<WidgetElement>([](auto& e) { e.setAlpha(0.5f); }), "alpha", is(0.5f)},
        {"widget colour multiply", made<WidgetElement>(), on<WidgetElement>([](auto& e) { e.setColorMultiply(2.0f); }),
         "colorMultiply", is(2.0f)},
        {"widget alpha multiply", made<WidgetElement>(), on<WidgetElement>([](auto& e) { e.setAlphaMultiply(0.5f); }),
         "alphaMultiply", is(0.5f)},
    };
    for (const SetterCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto element = c.make();
        std::vector<std::string> written;
        auto added = element->onAdded().register_([&](const std::string& key, const Dynamic&) { written.push_back(key); });
        auto updated = element->onUpdated().register_(
            [&](const std::string& key, const Dynamic&, const Dynamic&) { written.push_back(key); });
        c.call(*element);
        EXPECT_EQ(written, Lines{c.key});
        EXPECT_TRUE(c.holds(element->get(c.key)));
    }
}

TEST(UIElementTest, ConstructorsWriteWhatTheyAreGiven) {
    EXPECT_EQ(SpriteElement("coin").get("spriteName"), Dynamic("coin"));
    EXPECT_FALSE(SpriteElement().containsKey("spriteName"));
    EXPECT_EQ(TextureElement("a.png").get("texture2d"), Dynamic("a.png"));
    const LabelElement label("title", Dynamic("Hi"));
    EXPECT_EQ(label.get("title"), Dynamic("Hi"));
    EXPECT_EQ(label.initSize(), 3);
    EXPECT_EQ(LabelElement().count(), 1);  // "enable" only
    EXPECT_EQ(ButtonUpDownElement().get("interactable"), Dynamic(true));
}

TEST(UIElementTest, MaterialParametersAreOneDictionaryChangedInPlace) {
    auto material = MaterialElement::create();
    material->setParameter("_Glow", 1.0f);
    const Dynamic first = material->get("materialParameter");
    material->setParameter("_Tint", 0.5f);
    EXPECT_EQ(material->get("materialParameter"), first);  // the same object
    const auto parameters = first.as<std::shared_ptr<MaterialElement::Parameters>>();
    ASSERT_EQ(parameters->size(), 2u);
    EXPECT_EQ(parameters->at("_Glow"), Dynamic(1.0f));
}

TEST(UIElementTest, MultiFieldLabelTextIsEmptyForAnAbsentKey) {
    auto labels = MultiFieldLabelElement::create();
    labels->setLabel("count", 3);
    EXPECT_EQ(labels->getText("count"), "3");
    EXPECT_EQ(labels->getText("missing"), "");
}

TEST(UIElementTest, CallbacksRunTheirProcedureOrPassTheirArgument) {
    std::vector<std::string> ran;
    auto animator = AnimatorElement::create();
    animator->setFinishCallback([&] { ran.push_back("finished"); });
    UiTest::fire(*animator, "animationEndCallback", {Dynamic("ignored")});

    auto upDown = ButtonUpDownElement::create();
    upDown->setLeftMouseDown([&] { ran.push_back("leftDown"); });
    upDown->setRightMouseDown([&] { ran.push_back("rightDown"); });
    upDown->setLeftMouseUp([&] { ran.push_back("leftUp"); });
    upDown->setRightMouseUp([&] { ran.push_back("rightUp"); });
    for (const char* key : {"leftMouseDownCallback", "rightMouseDownCallback", "leftMouseUpCallback", "rightMouseUpCallback"})
        UiTest::fire(*upDown, key);

    auto tween = TweenElement::create();
    tween->setTweenFinishCallback([&](const std::string& id) { ran.push_back("tween " + id); });
    UiTest::fire(*tween, "tweenEndCallback", {Dynamic("pop")});
    EXPECT_EQ(ran, (Lines{"finished", "leftDown", "rightDown", "leftUp", "rightUp", "tween pop"}));

    EXPECT_THROW(UiTest::fire(*tween, "tweenEndCallback"), LumEngine::IndexOutOfRangeException);
}

}  // namespace
