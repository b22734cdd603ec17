/*
 * Checks that UI components can be created from JSON templates by name. addUIComponentTypes fills
 * the ComponentFactory, SceneTemplate::parse builds a template object using those names and the
 * engine's resources, and Platform::instantiate makes live copies of it. The tests look up the
 * names, compare the settings of a copy with the JSON, check what copies share and what they own,
 * and match the messages for faulty input. Types and resources must be registered before parse is
 * called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/ui/UIComponentTypes.h"
#include "framework/ui/bar/GuiImageFillBinder.h"
#include "framework/ui/bar/GuiImageFillTweenedBinder.h"
#include "framework/ui/binder/GuiBinder.h"
#include "framework/ui/display/EnableOnAwake.h"
#include "framework/ui/display/GuiAnimatorBinder.h"
#include "framework/ui/display/GuiCanvasGroupBinder.h"
#include "framework/ui/display/GuiCurveBinder.h"
#include "framework/ui/display/GuiImageBinder.h"
#include "framework/ui/display/GuiMaterialBinder.h"
#include "framework/ui/display/GuiRawImageBinder.h"
#include "framework/ui/display/GuiRectBinder.h"
#include "framework/ui/display/ScaleTweenBinder.h"
#include "framework/ui/display/TransformSizeUpdate.h"
#include "framework/ui/display/UniformScaleTweenBinder.h"
#include "framework/ui/element/MaterialElement.h"
#include "framework/ui/font/FontChangeSettingsHolder.h"
#include "framework/ui/font/LocalizationFontChanger.h"
#include "framework/ui/font/LocalizedText.h"
#include "framework/ui/input/GuiButtonBinder.h"
#include "framework/ui/list/GuiListBinder.h"
#include "framework/ui/panel/LumUIPanel.h"
#include "framework/ui/scope/LumNamespaceScope.h"
#include "framework/ui/scope/LumScope.h"
#include "framework/ui/state/GuiStatefulBinder.h"
#include "framework/ui/state/GuiStatefulImageBinder.h"
#include "framework/ui/text/GuiTextBinder.h"
#include "framework/ui/text/GuiTypeWriterBinder.h"
#include "framework/ui/timer/GuiTimerBinder.h"
#include "framework/ui/timer/GuiTimerImageFillBinder.h"
#include "platform/ComponentFactory.h"
#include "platform/Instantiate.h"
#include "platform/SceneTemplate.h"
#include "platform/TemplateError.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "tests/ui/UiFixture.h"

namespace {

using namespace LumHost::UI;
using Platform::Color;
using Platform::Vector2;
using SceneObjectPtr = std::shared_ptr<Platform::SceneObject>;

class UIComponentTypesTest : public UiTest::UiFixture {
protected:
    UIComponentTypesTest() {
        addUIComponentTypes();
        addUIComponentTypes();  // again changes nothing
        // Sprites are named by path in the templates, so this one has to be in the resources
        // before a test parses its JSON. The member is already built when the constructor body
        // runs.
        engine.resources().add("Icons/lock", lock);
    }
    // The font changer is a singleton that outlives the fixture; resetting it keeps the font
    // settings of one test out of the next.
    ~UIComponentTypesTest() override { LocalizationFontChanger::resetForTests(); }

    [[nodiscard]] SceneObjectPtr parse(const std::string& json) {
        return Platform::SceneTemplate::parse(json, engine.resources());
    }
    // Finds the component of type T on the object at path below root. The result is null when the
    // path leads nowhere, and callers use it directly, so the path must match an object name in
    // the template.
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> on(const SceneObjectPtr& root, const std::string& path) {
        const auto found = root->transform()->find(path);
        return found ? found->sceneObject()->getComponent<T>() : nullptr;
    }

    std::shared_ptr<Platform::Sprite> lock = Platform::Sprite::create("lock", Platform::Texture2D::create(4, 4));
};

TEST_F(UIComponentTypesTest, OneCallNamesEveryComponentOfTheUILayer) {
    struct Case {
        const char* name;
        std::type_index type;
    };
    // Pairs the name written in a template's "type" with the C++ class it must create. Templates
    // depend on these exact strings, so renaming one breaks the panels that use it. A component
    // added to the UI layer needs a row here as well as its registration.
    const std::vector<Case> cases{
        {"Platform.Image", typeid(Platform::Image)},
        {"Platform.RawImage", typeid(Platform::RawImage)},
        {"Platform.Text", typeid(Platform::Text)},
        {"Platform.Button", typeid(Platform::Button)},
        {"Platform.Selectable", typeid(Platform::Selectable)},
        {"Platform.CanvasGroup", typeid(Platform::CanvasGroup)},
        {"Platform.Animator", typeid(Platform::Animator)},
        {"Platform.RectTransform", typeid(Platform::RectTransform)},
        {"Platform.GridLayoutGroup", typeid(Platform::GridLayoutGroup)},
        {"Platform.EventSystem", typeid(Platform::EventSystem)},
        {"LumHost.UI.LumScope", typeid(LumScope)},
        {"LumHost.UI.LumNamespaceScope", typeid(LumNamespaceScope)},
        {"LumHost.UI.LumUIPanel", typeid(LumUIPanel)},
        {"LumHost.UI.GuiBinder", typeid(GuiBinder)},
        {"LumHost.UI.GuiImageBinder", typeid(GuiImageBinder)},
        {"LumHost.UI.GuiRawImageBinder", typeid(GuiRawImageBinder)},
        {"LumHost.UI.GuiMaterialBinder", typeid(GuiMaterialBinder)},
        {"LumHost.UI.GuiCanvasGroupBinder", typeid(GuiCanvasGroupBinder)},
        {"LumHost.UI.GuiRectBinder", typeid(GuiRectBinder)},
        {"LumHost.UI.GuiAnimatorBinder", typeid(GuiAnimatorBinder)},
        {"LumHost.UI.GuiCurveBinder", typeid(GuiCurveBinder)},
        {"LumHost.UI.ScaleTweenBinder", typeid(ScaleTweenBinder)},
        {"LumHost.UI.UniformScaleTweenBinder", typeid(UniformScaleTweenBinder)},
        {"LumHost.UI.TransformSizeUpdate", typeid(TransformSizeUpdate)},
        {"LumHost.UI.EnableOnAwake", typeid(EnableOnAwake)},
        {"LumHost.UI.GuiImageFillBinder", typeid(GuiImageFillBinder)},
        {"LumHost.UI.GuiImageFillTweenedBinder", typeid(GuiImageFillTweenedBinder)},
        {"LumHost.UI.GuiTextBinder", typeid(GuiTextBinder)},
        {"LumHost.UI.GuiTypeWriterBinder", typeid(GuiTypeWriterBinder)},
        {"LumHost.UI.LocalizedText", typeid(LocalizedText)},
        {"LumHost.UI.FontChangeSettingsHolder<Platform.Text>", typeid(FontChangeSettingsHolder<Platform::Text>)},
        {"LumHost.UI.GuiTimerBinder", typeid(GuiTimerBinder)},
        {"LumHost.UI.GuiTimerImageFillBinder", typeid(GuiTimerImageFillBinder)},
        {"LumHost.UI.GuiListBinder", typeid(GuiListBinder)},
        {"LumHost.UI.GuiStatefulBinder", typeid(GuiStatefulBinder)},
        {"LumHost.UI.GuiStatefulImageBinder", typeid(GuiStatefulImageBinder)},
        {"LumHost.UI.GuiButtonBinder", typeid(GuiButtonBinder)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto named = Platform::ComponentFactory::instance().find(c.name);
        // Stops the test here because the next line dereferences the entry; the trace gives the
        // missing name.
        ASSERT_TRUE(named);
        EXPECT_EQ(named->type, c.type);
    }
}

// What a panel author writes for the display widgets and their binders
// reaches the live copy: widget settings, binder switches, colours, curves,
// the animator's states, sprites by path and object references.
TEST_F(UIComponentTypesTest, DisplayWidgetsAndBindersTakeTheirSettingsFromATemplate) {
    // Each child object groups the components for one topic, and its name is the path the checks
    // below pass to on(). Fields left out keep their defaults, which some checks rely on. An
    // object is referred to as {"ref": path}, with the path taken from the template's root.
    const auto built = parse(R"json({
      "name": "Panel",
      "components": [{"type": "LumHost.UI.LumScope", "fields": {"id": "display"}}],
      "children": [
        {"name": "Icon", "components": [
          {"type": "Platform.Image", "fields": {"color": "#FF000080"}},
          {"type": "LumHost.UI.GuiImageBinder", "fields": {"myImage": {"ref": "Icon"}, "canChangeColor": false}}]},
        {"name": "Photo", "components": [
          {"type": "Platform.RawImage", "fields": {"color": [0, 0, 1],
            "material": {"name": "Glow", "floats": {"_Glow": 0.5}, "textures": {"_MainTex": {"scale": [2, 2]}}}}},
          {"type": "LumHost.UI.GuiMaterialBinder",
           "fields": {"setColors": false, "emptyColor": [1, 0, 0, 0.5], "canChangeParameter": true}}]},
        {"name": "Group", "components": [
          {"type": "Platform.CanvasGroup", "fields": {"alpha": 0.5, "blocksRaycasts": false}},
          {"type": "LumHost.UI.GuiCanvasGroupBinder", "fields": {"canChangeAlpha": true, "canSetActive": false}}]},
        {"name": "Rect", "components": [
          {"type": "Platform.RectTransform", "fields": {"anchoredPosition": [1, 2], "sizeDelta": [30, 40]}},
          {"type": "LumHost.UI.GuiRectBinder", "fields": {"canChangeLocalPosition": true}},
          {"type": "LumHost.UI.TransformSizeUpdate"}]},
        {"name": "Badge", "components": [
          {"type": "Platform.Animator", "fields": {"speed": 2, "controller": {
            "states": [{"name": "Idle", "loop": true}, {"name": "Pop", "length": 0.5, "next": "Idle"}],
            "transitions": [{"trigger": "pop", "to": "Pop"}]}}},
          {"type": "LumHost.UI.GuiAnimatorBinder", "fields": {"callbackOnFinish": true, "canSetTrigger": true}}]},
        {"name": "Curve", "components": [
          {"type": "LumHost.UI.GuiCurveBinder", "fields": {"curve": [[0, 0], [1, 10]], "outputName": "glow"}}]},
        {"name": "Pulse", "components": [
          {"type": "LumHost.UI.UniformScaleTweenBinder", "fields": {"tweenId": "pulse", "scaleCurve": [[0, 1], [0.5, 2]]}},
          {"type": "LumHost.UI.ScaleTweenBinder", "fields": {"tweenId": "grow", "scaleCurveY": [[0, 1], [0.8, 3]]}}]},
        {"name": "Bar", "components": [
          {"type": "Platform.Image", "fields": {"fillAmount": 0.25}},
          {"type": "LumHost.UI.GuiImageFillBinder"},
          {"type": "LumHost.UI.GuiImageFillTweenedBinder", "fields": {"fillRate": 2}}]},
        {"name": "Lock", "components": [
          {"type": "Platform.Image"},
          {"type": "LumHost.UI.GuiStatefulImageBinder",
           "fields": {"sprites": [{"stateName": "locked, hidden", "sprite": "Icons/lock"}, {"stateName": "open"}]}}]},
        {"name": "Reveal", "components": [
          {"type": "LumHost.UI.EnableOnAwake", "fields": {"objectsToEnable": [{"ref": "Hidden"}]}}]},
        {"name": "Hidden", "active": false},
        {"name": "Fonts", "components": [
          {"type": "LumHost.UI.FontChangeSettingsHolder<Platform.Text>",
           "fields": {"settings": [{"language": 36, "fontPairs": [{"originalFont": "Main", "newFont": "MainThai"}]}]}}]}
      ]})json");
    // The checks read the copy because that is what runs in a panel; the template is kept to
    // compare against.
    const auto live = Platform::instantiate(built);
    frame();  // the binders start

    const auto icon = on<GuiImageBinder>(live, "Icon");
    // The reference was written against the template but must lead to the Image inside the copy.
    // If it were carried over unchanged, the binder would alter the template.
    EXPECT_EQ(icon->myImage, on<Platform::Image>(live, "Icon"));
    EXPECT_FALSE(icon->canChangeColor);
    // Not mentioned in the JSON, so it keeps its default; switching colour off leaves the sprite
    // switch alone.
    EXPECT_TRUE(icon->canChangeSprite);
    // The last two hex digits are the alpha: 80 is 128, hence 128/255, about 0.502.
    EXPECT_EQ(on<Platform::Image>(live, "Icon")->color, (Color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));

    const auto photo = on<Platform::RawImage>(live, "Photo");
    const auto material = on<GuiMaterialBinder>(live, "Photo");
    // A colour of three numbers gets an alpha of 1.
    EXPECT_EQ(photo->color, (Color{0, 0, 1, 1}));  // setColors off: the designed colour stays
    // Ends the test if there is no material, since the lines below dereference it.
    ASSERT_TRUE(photo->material);
    EXPECT_EQ(photo->material->name(), "Glow");
    EXPECT_EQ(photo->material->getFloat("_Glow"), 0.5f);
    // The scale sits inside the texture's own entry in the material JSON, apart from the plain
    // float parameters.
    EXPECT_EQ(photo->material->getTextureProperty("_MainTex")->scale, (Vector2{2, 2}));
    // The JSON gives the binder no material; it picks up the one on the RawImage beside it, and it
    // must be the same object for its changes to be seen.
    EXPECT_EQ(material->myMaterial, photo->material);
    EXPECT_EQ(material->emptyColor, (Color{1, 0, 0, 0.5f}));
    EXPECT_TRUE(material->canChangeParameter);
    // Left out of the JSON and off by default, so turning on one kind of change does not allow the
    // others.
    EXPECT_FALSE(material->canChangeTilingScale);

    EXPECT_EQ(on<Platform::CanvasGroup>(live, "Group")->alpha, 0.5f);
    EXPECT_FALSE(on<Platform::CanvasGroup>(live, "Group")->blocksRaycasts);
    // One switch is turned on and the other off, so both directions are seen to override what the
    // component starts with.
    EXPECT_TRUE(on<GuiCanvasGroupBinder>(live, "Group")->canChangeAlpha);
    EXPECT_FALSE(on<GuiCanvasGroupBinder>(live, "Group")->canSetActive);

    const auto rect = on<Platform::RectTransform>(live, "Rect");
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{1, 2}));
    EXPECT_EQ(rect->sizeDelta(), (Vector2{30, 40}));
    // Also found by the binder itself, as no reference is given in the JSON.
    EXPECT_EQ(on<GuiRectBinder>(live, "Rect")->myRectTransform, rect);
    // A real change from 30 by 40, made after the watcher has started, so the next frame has
    // something to notice. The total of one shows that the starting size adds no mark.
    rect->setSizeDelta({50, 50});
    frame();
    EXPECT_EQ(rect->layoutRebuildMarks(), 1);  // the size watcher of the copy

    const auto animator = on<Platform::Animator>(live, "Badge");
    EXPECT_EQ(animator->speed, 2.0f);
    ASSERT_TRUE(animator->controller);
    EXPECT_EQ(animator->controller, on<Platform::Animator>(built, "Badge")->controller);  // shared, never changed
    // No state is marked as the start in the JSON; the first one listed is used.
    EXPECT_EQ(animator->currentStateName(), "Idle");
    animator->setTrigger("pop");
    // The trigger takes effect when the animator next updates, not inside setTrigger. Pop gives
    // way to Idle once its length has run, so the state is checked right after this one frame.
    frame();
    EXPECT_EQ(animator->currentStateName(), "Pop");
    EXPECT_TRUE(on<GuiAnimatorBinder>(live, "Badge")->callbackOnFinish);

    const auto curve = on<GuiCurveBinder>(live, "Curve");
    ASSERT_TRUE(curve->curve);
    // Curve keys are pairs of time and value, so [1, 10] means 10 at time 1.
    EXPECT_FLOAT_EQ(curve->curve->evaluate(1.0f), 10.0f);
    EXPECT_EQ(curve->outputName, "glow");

    const auto pulse = on<UniformScaleTweenBinder>(live, "Pulse");
    EXPECT_EQ(pulse->tweenId, "pulse");
    // The duration is the time of the last key, 0.5, not its value of 2.
    EXPECT_EQ(pulse->duration(), 0.5f);
    // Just the y curve is given here, and the axes without a curve do not prevent a duration. The
    // two tween binders on this object keep separate ids and lengths.
    EXPECT_EQ(on<ScaleTweenBinder>(live, "Pulse")->duration(), 0.8f);

    // Filled in from the Image on the same object, as the JSON names none.
    EXPECT_EQ(on<GuiImageFillBinder>(live, "Bar")->myImage, on<Platform::Image>(live, "Bar"));
    // No model has been put on the scope, so both fill binders leave the designed amount alone.
    EXPECT_EQ(on<Platform::Image>(live, "Bar")->fillAmount, 0.25f);
    EXPECT_EQ(on<GuiImageFillTweenedBinder>(live, "Bar")->fillRate, 2.0f);

    const auto& sprites = on<GuiStatefulImageBinder>(live, "Lock")->sprites;
    ASSERT_EQ(sprites.size(), 2U);
    // The list of states is stored as written; splitting it at the commas is left to the matching
    // of states.
    EXPECT_EQ(sprites[0].stateName, "locked, hidden");
    // The path was resolved to the very sprite the fixture registered, not to a copy of it.
    EXPECT_EQ(sprites[0].sprite, lock);
    // An entry without a sprite is allowed and holds null, so the state can be listed and still
    // show nothing.
    EXPECT_FALSE(sprites[1].sprite);

    // The template has this object inactive. EnableOnAwake on "Reveal" turned it on through its
    // reference, which had to point into the copy.
    EXPECT_TRUE(live->transform()->find("Hidden")->sceneObject()->activeSelf());
    const auto& settings = on<FontChangeSettingsHolder<Platform::Text>>(live, "Fonts")->settings;
    ASSERT_EQ(settings.size(), 1U);
    // The template writes the language as a number, and 36 has to arrive as the enumerator Thai.
    // Renumbering the enum would change what existing templates mean.
    EXPECT_EQ(settings[0].language, Brask::Quarvel::CustomSystemLanguage::Thai);
    EXPECT_EQ(settings[0].fontPairs, (std::vector<FontPair>{{"Main", "MainThai"}}));
    EXPECT_EQ(live->getComponent<LumScope>()->id, "display");
}

// A copied widget draws with a material of its own: a binder changing one
// copy's parameters leaves the template and the other copies alone.
TEST_F(UIComponentTypesTest, EveryCopyOfARawImageHasItsOwnMaterial) {
    // The template's material holds a single float, _Glow, at 0, so any later value must come from
    // a binder.
    const auto built = parse(R"json({"name": "Item", "components": [
        {"type": "LumHost.UI.LumScope"},
        {"type": "Platform.RawImage", "fields": {"material": {"floats": {"_Glow": 0}}}},
        {"type": "LumHost.UI.GuiMaterialBinder", "fields": {"canChangeParameter": true}}]})json");
    const auto first = Platform::instantiate(built);
    const auto second = Platform::instantiate(built);
    // The parameter is set before the model reaches a scope, so the binder has to apply values
    // that are already there and not just later changes.
    const auto model = MaterialElement::create();
    model->setParameter("_Glow", 0.75f);
    // Both copies' binders start here, before the model is set on the scope.
    frame();
    // Just the first copy gets the model. With a shared material, 0.75 would show up in the second
    // copy and in the template as well.
    first->getComponent<LumScope>()->setProperty(model);

    EXPECT_EQ(first->getComponent<Platform::RawImage>()->material->getFloat("_Glow"), 0.75f);
    EXPECT_EQ(second->getComponent<Platform::RawImage>()->material->getFloat("_Glow"), 0.0f);
    // The template must stay at 0, or copies made later would start with the changed value.
    EXPECT_EQ(built->getComponent<Platform::RawImage>()->material->getFloat("_Glow"), 0.0f);
}

TEST_F(UIComponentTypesTest, BadSettingsNameTheFieldAndTheFault) {
    struct Case {
        const char* component;
        const char* expected;  // parts of the message
    };
    // Each component has one fault: an unknown key, a curve key without a value, a reference or
    // resource path that leads nowhere, or a vector of the wrong length. For nested input the
    // message walks inwards, as in field 'controller', field 'states', item 0, so the author can
    // find the spot. fillAmount is a field of the Image, so the fill binder rejects it.
    const std::vector<Case> cases{
        {R"({"type": "Platform.RawImage", "fields": {"material": {"shine": 1}}})", "field 'material': unknown material key"},
        {R"({"type": "Platform.Animator", "fields": {"controller": {"states": [{"nme": "Idle"}]}}})",
         "field 'controller': field 'states': item 0: unknown field 'nme'"},
        {R"({"type": "LumHost.UI.GuiCurveBinder", "fields": {"curve": [[0]]}})", "field 'curve'"},
        {R"({"type": "LumHost.UI.GuiImageBinder", "fields": {"myImage": {"ref": "Nowhere"}}})", "no object at 'Nowhere'"},
        {R"({"type": "LumHost.UI.GuiStatefulImageBinder", "fields": {"sprites": [{"sprite": "Icons/none"}]}})",
         "no resource 'Icons/none'"},
        {R"({"type": "LumHost.UI.GuiImageFillBinder", "fields": {"fillAmount": 1}})", "unknown field 'fillAmount'"},
        {R"({"type": "Platform.RectTransform", "fields": {"sizeDelta": [1, 2, 3]}})", "field 'sizeDelta': expected [x, y]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        try {
            // Wraps the component in a minimal object: the text before it opens the object and its
            // component list, and "]}" closes both. The fault is reported while parsing, without a
            // copy being made.
            static_cast<void>(parse(std::string(R"({"name": "Bad", "components": [)") + c.component + "]}"));
            // Reached when parse accepts the faulty input, which would otherwise pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const Platform::TemplateError& e) {
            // Looks for a part of the message, so the text around it may change; the full message
            // is printed when the part is missing.
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

}  // namespace
