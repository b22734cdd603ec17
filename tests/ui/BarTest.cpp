/*
 * Tests progress bars as models and, for two binders, as images on screen. The model tests set
 * amounts and ranges and read back the published keys without any scene. The binder tests put a
 * model in the fixture's scope, add a widget with an image and a binder, run a frame to start it,
 * and then compare the image's fill with the model's. The tweened binder also needs engine time to
 * pass.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "framework/ui/bar/GuiImageFillBinder.h"
#include "framework/ui/bar/GuiImageFillTweenedBinder.h"
#include "framework/ui/bar/PreviewBar.h"
#include "framework/ui/bar/RollingBar.h"
#include "framework/ui/bar/SimpleBar.h"
#include "framework/ui/bar/TweenedBar.h"
#include "framework/ui/element/ElementValues.h"
#include "framework/ui/element/SpriteElement.h"
#include "tests/ui/DisplayFixture.h"

namespace {

using LumEngine::Dynamic;
using namespace LumHost::UI;

struct SimpleBarCase {
    const char* name;
    std::int64_t min, max, amount;
    bool capped, invert;
    // The values expected under "current" and "max"; max_ differs from max, the upper end of the
    // range, whenever the range does not start at 0.
    Dynamic current, max_;
    float fill;
};

// Amounts are published relative to the minimum: 5 in the range 10 to 20 shows current -5 of 10,
// while the fill stops at 0. Capping limits the published amount, but the fill stays within 0 and
// 1 either way. Inverting turns 1 of 4 from 0.25 into 0.75. An empty range has nothing to divide
// by, so its fill is 0 at the end and 1 past it.
TEST(SimpleBarTest, PublishesCurrentMaxAndFill) {
    const SimpleBarCase cases[] = {
        {"over the range", 0, 100, 150, false, false, std::int64_t{150}, std::int64_t{100}, 1.0f},
        {"over, capped", 0, 100, 150, true, false, std::int64_t{100}, std::int64_t{100}, 1.0f},
        {"empty range at its end", 10, 10, 10, false, false, std::int64_t{0}, std::int64_t{0}, 0.0f},
        {"empty range, past it", 10, 10, 11, false, false, std::int64_t{1}, std::int64_t{0}, 1.0f},
        // A maximum of 0 shows "-" although the range is 5 wide.
        {"maximum 0", -5, 0, -5, false, false, std::int64_t{0}, "-", 0.0f},
        {"inverted", 0, 4, 1, false, true, std::int64_t{1}, std::int64_t{4}, 0.75f},
        {"below the range", 10, 20, 5, false, false, std::int64_t{-5}, std::int64_t{10}, 0.0f},
    };
    for (const auto& c : cases) {
        const auto bar = SimpleBar::create(c.min, c.max);
        bar->setCurrent(c.amount, c.capped, c.invert);
        EXPECT_EQ(bar->get("current"), c.current) << c.name;
        EXPECT_EQ(bar->get("max"), c.max_) << c.name;
        EXPECT_EQ(bar->fillPercent(), c.fill) << c.name;
    }
}

TEST(SimpleBarTest, ARangeChangeRepublishesTheKeptAmount) {
    const auto empty = SimpleBar::create();
    EXPECT_EQ(empty->count(), 2);  // "enable" and "fillPercent" only
    // This bar starts full, at its maximum of 10. The wider range keeps that amount, so the fill
    // drops to 10 / 40 = 0.25.
    const auto bar = SimpleBar::create(0, 10, true, false);
    EXPECT_EQ(bar->current(), 10);
    bar->updateMinMax(0, 40);
    EXPECT_EQ(bar->fillPercent(), 0.25f);
    EXPECT_EQ(bar->get("max"), Dynamic(std::int64_t{40}));
    EXPECT_EQ(bar->calculatePercentage(50), 1.25f);  // not clamped
}

TEST(PreviewBarTest, PreviewsAFutureAmountWithItsSignedChange) {
    const auto bar = PreviewBar::create(0, 100);
    bar->setCurrent(40, false, false);
    // The text is the previewed amount less the current one: 55 - 40 gives "+15", 30 - 40 gives
    // "-10", and no change gives an empty text rather than "+0".
    bar->preview(55);
    EXPECT_EQ(bar->previewAmount(), "+15");
    EXPECT_EQ(bar->get("preview.current"), Dynamic(std::int64_t{55}));
    EXPECT_EQ(bar->get("preview.fillPercent"), Dynamic(0.55f));
    bar->preview(40);
    EXPECT_EQ(bar->previewAmount(), "");
    bar->preview(30);
    EXPECT_EQ(bar->previewAmount(), "-10");
    bar->setPreviewEnable(false);
    EXPECT_EQ(bar->get("preview.enable"), Dynamic(false));
    // A new range reaches the bar and its preview alike, even while the preview is disabled.
    bar->updateMinMax(0, 60);
    EXPECT_EQ(bar->get("preview.max"), Dynamic(std::int64_t{60}));
    EXPECT_EQ(bar->get("max"), Dynamic(std::int64_t{60}));
}

TEST(RollingBarTest, HiddenUntilStarted) {
    const auto bar = RollingBar::create(1.0f, 5.0f);
    EXPECT_FALSE(bar->enabled());
    EXPECT_EQ(bar->endValue(), 5.0f);
    // No duration is published until one is set, so reading it throws instead of giving a default.
    EXPECT_THROW(static_cast<void>(bar->duration()), LumEngine::KeyNotFoundException);
    bar->start();
    EXPECT_TRUE(bar->enabled());
}

// Binds a tweened bar over 0 to 10 to an image and counts how often the fill reports its end. The
// frame at the end of the constructor starts the binder before a test sets any amount.
class GuiImageFillTweenedBinderTest : public UiTest::DisplayFixture {
protected:
    GuiImageFillTweenedBinderTest() {
        scope->setProperty(bar);
        bar->setFillFinishCallback([this] { ++finished; });
        auto object = widget("fill", [](Platform::SceneObject& o) {
            o.addComponent<Platform::Image>();
            o.addComponent<GuiImageFillTweenedBinder>();
        });
        image = object->getComponent<Platform::Image>();
        frame();
    }

    std::shared_ptr<TweenedBar> bar = TweenedBar::create(0, 10);
    std::shared_ptr<Platform::Image> image;
    int finished = 0;
};

TEST_F(GuiImageFillTweenedBinderTest, RunsToTheTargetAtItsRateAndReportsOnce) {
    bar->setFillRate(0.5f);
    // From 2 to 8 of 10 the fill runs from 0.2 to 0.8, which at 0.5 a second takes 1.2 s. After 75
    // frames, about 1.172 s, it stands near 0.786; the next run passes 1.2 s. The last second
    // shows that the end is not reported again.
    bar->setCurrent(2, 8);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.2f);
    engine.runFor(1.17f);  // 75 frames of 1/64 s
    EXPECT_LT(image->fillAmount, 0.8f);
    EXPECT_EQ(finished, 0);
    engine.runFor(0.05f);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.8f);
    EXPECT_EQ(finished, 1);
    engine.runFor(1.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(GuiImageFillTweenedBinderTest, ATargetBelowTheStartOrZeroNeverRuns) {
    bar->setFillRate(0.5f);
    // The image takes the start value, 9 of 10, and stays there: the fill does not run downwards,
    // and without a run there is no finish to report.
    bar->setCurrent(9, 5);
    engine.runFor(1.0f);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.9f);
    bar->setCurrent(0, 0);
    engine.runFor(1.0f);
    EXPECT_EQ(image->fillAmount, 0.0f);
    EXPECT_EQ(finished, 0);
}

class GuiImageFillBinderTest : public UiTest::DisplayFixture {};

TEST_F(GuiImageFillBinderTest, FollowsTheFillAtOnce) {
    const auto sprite = SpriteElement::create();
    scope->setProperty(sprite);
    auto object = widget("bar", [](Platform::SceneObject& o) {
        o.addComponent<Platform::Image>();
        o.addComponent<GuiImageFillBinder>();
    });
    frame();
    // No frame follows the change, so the plain binder must write the image as soon as the model
    // reports it.
    sprite->setFill(0.3f);
    EXPECT_EQ(object->getComponent<Platform::Image>()->fillAmount, 0.3f);
}

}  // namespace
