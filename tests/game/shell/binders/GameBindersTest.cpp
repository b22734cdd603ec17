/*
 * Checks the binders that carry values from a model to labels, timers, tweens and skeletons, and
 * the classes that pick a label's material when its font changes. The fixture puts one
 * CountdownTimer model in the scope of a panel, and binders on objects below that panel react to
 * what is set on the model. Objects are parented, and given their designed text, before a binder
 * is added, and frame() then lets the binder start. The font and world-space tests use no model
 * and rely on material caches shared through static accessors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/foundation/concurrent/Futures.h"
#include "framework/ui/font/LocalizationFontChanger.h"
#include "framework/ui/scope/LumScope.h"
#include "framework/ui/timer/CountdownTimer.h"
#include "game/shell/binders/BinderElements.h"
#include "game/shell/binders/RealTimeTimerBase.h"
#include "game/shell/binders/RichTextBinder.h"
#include "game/shell/binders/SkeletonBinders.h"
#include "game/shell/binders/TweenBinders.h"
#include "game/shell/localization/RichFontSettings.h"
#include "game/shell/localization/RichTextWrapper.h"
#include "game/shell/localization/WorldSpaceRichText.h"
#include "platform/SceneObject.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using namespace Brask::Quarvel;

class GameBindersTest : public ShellTest::ShellFixture {
protected:
    // The model is a CountdownTimer for every test, though it also serves as a plain property map,
    // as with "gold" below.
    GameBindersTest() { scope->setProperty(model); }

    template <class B>
    std::pair<std::shared_ptr<Platform::RichText>, std::shared_ptr<B>> labelled(const std::string& designed) {
        // The order matters: the parent gives the binder its scope, and the designed text is the
        // template it fills, so both are in place before the binder is added.
        auto object = Platform::SceneObject::create("label");
        object->transform()->setParent(panel->transform());
        auto label = object->addComponent<Platform::RichText>();
        label->text = designed;
        auto binder = object->addComponent<B>();
        return {label, binder};
    }

    // Must stay above scope, whose initializer already uses the panel.
    std::shared_ptr<Platform::SceneObject> panel = Platform::SceneObject::create("Panel");
    std::shared_ptr<LumHost::UI::LumScope> scope = panel->addComponent<LumHost::UI::LumScope>();
    std::shared_ptr<LumHost::UI::CountdownTimer> model = std::make_shared<LumHost::UI::CountdownTimer>();
};

TEST_F(GameBindersTest, ARichTextBinderFillsItsLabelsTemplate) {
    const auto [label, binder] = labelled<GuiRichTextBinder>("Gold: {gold}");
    model->set("gold", 5);
    frame();
    EXPECT_TRUE(binder->started());
    EXPECT_EQ(label->text, "Gold: 5");
    // With the label gone, setText logs an error naming the object and returns, where using the
    // pointer would crash.
    binder->myRichText.reset();
    binder->setText("lost");
    EXPECT_THAT(log.errors(), ::testing::Contains("Rich Text is Null at SceneObject: label"));
}

TEST_F(GameBindersTest, ACustomCountdownShowsOneSecondMoreThanIsLeft) {
    struct Case {
        LumHost::UI::TimerFormat format;
        double left;
        std::string shown;
    };
    // Only the custom format adds the extra second: 59.2 becomes 60.2 and shows as 1:00.
    // SecondsFrac rounds 59.25 to one decimal, giving 59.3, and SecondsFull cuts 59.9 down to 59.
    for (const Case& c : {Case{LumHost::UI::TimerFormat::Custom, 59.2, "1:00"},
                          Case{LumHost::UI::TimerFormat::SecondsFrac, 59.25, "59.3"},
                          Case{LumHost::UI::TimerFormat::SecondsFull, 59.9, "59"}}) {
        auto object = Platform::SceneObject::create("timer");
        object->transform()->setParent(panel->transform());
        auto label = object->addComponent<Platform::RichText>();
        label->text = "M:SS";
        // The format is a scene setting, so it is set before the binder wakes.
        object->setActive(false);
        auto binder = object->addComponent<GuiRichRealTimeTimerBinder>();
        binder->timerFormat = c.format;
        object->setActive(true);
        frame();
        float reported = 0.0f;
        // The callback gets the time really left, without the second added for display: 59.2 and
        // not 60.2 in the first case.
        model->setTimeChangeCallback([&](float left) { reported = left; });
        binder->setValue(c.left);
        EXPECT_EQ(label->text, c.shown) << c.left;
        EXPECT_FLOAT_EQ(reported, static_cast<float>(c.left));
    }
}

TEST_F(GameBindersTest, AFormatterReplacesTheDesignedTemplate) {
    auto object = Platform::SceneObject::create("timer");
    object->transform()->setParent(panel->transform());
    auto label = object->addComponent<Platform::RichText>();
    label->text = "SS";
    object->setActive(false);
    auto binder = object->addComponent<RichRealTimeTimerBinder>();
    binder->timerFormat = LumHost::UI::TimerFormat::Custom;
    object->setActive(true);
    frame();
    // The formatter returns a template and not the finished text. 3599.5 seconds plus the added
    // one is 3600.5, which fills "H:MM:SS" as 1:00:00.
    model->setTimerFormatter([](const Platform::TimeSpan&) { return std::string("H:MM:SS"); });
    binder->setValue(3599.5);
    EXPECT_EQ(label->text, "1:00:00");
    // lastSpan holds the span as shown, with the extra second included.
    EXPECT_EQ(binder->lastSpan().totalSeconds(), 3600.5);
}

TEST_F(GameBindersTest, AColourFadeKeepsTheTintAndFollowsTheCurve) {
    const auto [label, binder] = labelled<RichColorAlphaTweenBinder>("x");
    label->color = Platform::Color(1.0f, 0.5f, 0.25f, 1.0f);
    // The duration is the time of the last key. doTween takes a time and not a share of the
    // duration: at 1.0 this curve is halfway down and gives 0.5, while a share of 1.0 would have
    // given alpha 0.
    binder->alphaCurve = Platform::AnimationCurve({{0.0f, 1.0f}, {2.0f, 0.0f}});
    EXPECT_EQ(binder->getDuration(), 2.0f);
    binder->doTween(1.0f);
    EXPECT_EQ(label->color, Platform::Color(1.0f, 0.5f, 0.25f, 0.5f));
}

TEST_F(GameBindersTest, SkeletonBindersSetTheSpeedAndSendStaticModelsBack) {
    auto object = Platform::SceneObject::create("skeleton");
    object->transform()->setParent(panel->transform());
    const auto graphic = object->addComponent<Platform::SkeletonGraphic>();
    object->addComponent<SkeleAnimationBinder>();
    frame();
    // The element joins the model after the binder has started, so the speed must reach the
    // graphic through a later change and not only at binding.
    auto speed = std::make_shared<SkeleAnimationElement>();
    (void)LumEngine::observable::Observable::attachSubMap(model, speed, std::string());
    speed->setTimeScale(0.5f);
    EXPECT_EQ(graphic->timeScale, 0.5f);
}

TEST_F(GameBindersTest, ANewFontKeepsTheLabelsMaterialVariant) {
    auto object = Platform::SceneObject::create("label");
    auto label = object->addComponent<Platform::RichText>();
    // Setting a font on the label also gives it that font's own material, named after the font
    // with "_Default" added.
    label->setFont(Platform::Font::create("Roboto SDF"));
    EXPECT_EQ(label->material.name(), "Roboto SDF_Default");

    RichTextWrapper wrapper(label);
    wrapper.setFont(Platform::Font::create("Noto SDF"));
    EXPECT_EQ(label->font->name(), "Noto SDF");
    EXPECT_EQ(label->material.name(), "Noto SDF_Default");

    // A variant's name is the font name followed by a suffix. Changing from "Noto SDF" to "Thai
    // SDF" keeps " Outline", so the wrapper looks for "Thai SDF Outline".
    label->material = Platform::Material("Noto SDF Outline");
    // A finished future is placed in the cache under the wanted name, so setFont can apply the
    // material at once, with no frame in between.
    RichFontSettings::loadedMaterial().emplace(
        "Thai SDF Outline",
        LumEngine::concurrent::Futures::success(Platform::MaterialAsset::create(Platform::Material("Thai SDF Outline"))));
    wrapper.setFont(Platform::Font::create("Thai SDF"));
    EXPECT_EQ(label->font->name(), "Thai SDF");
    EXPECT_EQ(label->material.name(), "Thai SDF Outline");

    // A variant that cannot load leaves the former material, logged.
    wrapper.setFont(Platform::Font::create("Kana SDF"));
    // This material is not in the cache, so it has to be loaded, and the frames give the load time
    // to end. The font changes even though the material does not.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(label->font->name(), "Kana SDF");
    EXPECT_EQ(label->material.name(), "Thai SDF Outline");
    EXPECT_THAT(log.logs(), ::testing::Contains("Start Loading Material: Kana SDF Outline"));
    // The failed load keeps its cache entry, so finding a key here does not mean that its material
    // is usable.
    EXPECT_TRUE(RichFontSettings::loadedMaterial().contains("Kana SDF Outline"));
}

TEST_F(GameBindersTest, WorldSpaceTextsShareOneDepthTestedCopyOfEachMaterial) {
    const auto font = Platform::Font::create("Roboto SDF");
    // The font is set while the object is inactive, because the component chooses its material
    // when it wakes.
    const auto place = [&font](const std::string& name) {
        auto object = Platform::SceneObject::create(name);
        object->setActive(false);
        auto text = object->addComponent<WorldSpaceRichText>();
        text->font = font;
        object->setActive(true);
        return std::pair{object, text};
    };
    const auto [first, a] = place("a");
    const auto [second, b] = place("b");
    // Without a textured material the font's own is taken.
    EXPECT_EQ(a->material.name(), "Roboto SDF_Default");
    EXPECT_EQ(a->material.getInt(WorldSpaceRichText::kDepthTest), WorldSpaceRichText::kLessEqual);
    // Both texts start from the same font material, so they get one copy and the dictionary holds
    // one entry. The dictionary is static, so this count also needs it to be empty when the test
    // begins.
    EXPECT_EQ(a->material, b->material);
    EXPECT_EQ(WorldSpaceRichText::materialDic().size(), 1u);
    EXPECT_FALSE(a->castShadows);
    EXPECT_FALSE(a->receiveShadows);

    Platform::Material outline("Roboto SDF Outline");
    outline.setInt(WorldSpaceRichText::kPassCount, 2);
    // The depth test was never set on outline, so the value read below comes from the copy the
    // component made. A different source material adds a second dictionary entry.
    b->setSharedMaterial(outline);
    EXPECT_EQ(b->material.name(), "Roboto SDF Outline");
    EXPECT_EQ(b->material.getInt(WorldSpaceRichText::kDepthTest), WorldSpaceRichText::kLessEqual);
    EXPECT_EQ(b->materialChanges(), 1);
    EXPECT_EQ(WorldSpaceRichText::materialDic().size(), 2u);

    // Without a font nothing changes.
    auto bare = Platform::SceneObject::create("bare");
    // The object is active, so the component wakes as it is added, with no font. It then leaves
    // both the material and the shadow flags alone.
    const auto plain = bare->addComponent<WorldSpaceRichText>();
    EXPECT_EQ(plain->material.name(), "");
    EXPECT_TRUE(plain->castShadows);
}

}  // namespace
