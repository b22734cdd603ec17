/*
 * Checks how the bounty map panel dresses itself for a background: names for the atlas pieces are
 * set at once, while three sprites are loaded from the resources and put in place when their loads
 * finish. The tests add the art they need, call SetBackground, step some frames and read the
 * values back from the panel's elements. The conversion of the rock's colour text is tested apart,
 * as it needs no loads.
 */
#include <gtest/gtest.h>

#include <optional>

#include "framework/ui/element/ElementValues.h"
#include "platform/Vector2.h"
#include "tests/game/modes/bounty/BountyLaneFixture.h"

namespace BountyTest {
namespace {

using LumEngine::concurrent::FutureWithProgress;

// The map art of background "2" among the resources; the rock left out
// where a test says so.
class BountyMapUIPanelTest : public MineTest::MineFixture {
protected:
    // The panel is a singleton, so it is reset on both sides of a test; otherwise a sprite set
    // earlier could hide a missing one.
    BountyMapUIPanelTest() { BountyMapUIPanel::resetForTests(); }
    ~BountyMapUIPanelTest() override { BountyMapUIPanel::resetForTests(); }

    std::shared_ptr<Platform::Sprite> addSprite(const std::string& name) {
        auto sprite = Platform::Sprite::create(name, nullptr, Platform::Rect{0, 0, 8, 8});
        engine.resources().add("BountyMission/" + name, sprite);
        return sprite;
    }
    // Frames until every load has completed; true when all succeeded.
    bool settle(const std::vector<FutureWithProgress<bool>>& loads) {
        // Ten frames are given to the loads; one that needs more fails the completion check below.
        for (int frame = 0; frame < 10; ++frame) engine.step(1.0f / 60.0f);
        bool all = true;
        for (const auto& load : loads) {
            EXPECT_TRUE(load.isCompleted());
            // The value is read after success is known, so a failed load makes the result false
            // without its value being touched.
            all = all && load.isSuccess() && load.value();
        }
        return all;
    }
    static const BountyMapUIPanel& panel() { return *BountyMapUIPanel::instance(); }
    static Platform::Vector2 sizeOf(const LumHost::UI::SpriteElement& element) {
        return LumHost::UI::unboxed<Platform::Vector2>(element.get(BountyMapUIPanel::kSpriteSize));
    }
};

TEST_F(BountyMapUIPanelTest, TheBackgroundSetsSixSpritesTheirSizesAndTheRockColour) {
    const auto map = addSprite("bountyMission_map_2");
    const auto base = addSprite("bountyMission_base_2");
    // The rock is the same picture whatever the background; its look changes through the colour.
    const auto rock = addSprite("bountyMission_rock1");
    const auto loads = BountyMapUIPanel::instance()->SetBackground("2", "#6B6B6B");
    ASSERT_EQ(loads.size(), 3u);
    // These names are checked before any frame has run, so they do not depend on the loads. Both
    // pops elements share one sprite name.
    EXPECT_EQ(panel().mapLine->get("spriteName").as<std::string>(), "bountyMission_line_2");
    EXPECT_EQ(panel().mapTopPops->get("spriteName").as<std::string>(), "bountyMission_pops_2");
    EXPECT_EQ(panel().mapBottomPops->get("spriteName").as<std::string>(), "bountyMission_pops_2");
    ASSERT_TRUE(settle(loads));
    EXPECT_EQ(panel().bountyMapBg->get("sprite").as<std::shared_ptr<Platform::Sprite>>(), map);
    EXPECT_EQ(panel().bountyMapBase->get("sprite").as<std::shared_ptr<Platform::Sprite>>(), base);
    EXPECT_EQ(panel().mapRock->get("sprite").as<std::shared_ptr<Platform::Sprite>>(), rock);
    // The sprites made here measure 8 × 8, so the expected sizes are set by the panel and not
    // taken from the art.
    EXPECT_EQ(sizeOf(*panel().bountyMapBg), (Platform::Vector2{28.56f, 54.4f}));
    EXPECT_EQ(sizeOf(*panel().bountyMapBase), (Platform::Vector2{11.2f, 19.3f}));
    EXPECT_EQ(sizeOf(*panel().mapRock), (Platform::Vector2{2.8f, 32.9f}));
    const auto color = LumHost::UI::unboxed<Platform::Color>(panel().mapRock->get("color"));
    // Hex 6B is 107, so the channel is 107 / 255, about 0.42; a text of six digits gives full
    // alpha.
    EXPECT_NEAR(color.r, 0x6B / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(color.a, 1.0f);
    // The map model's keys.
    for (const char* key : {"map_bg.sprite", "map_base.sprite", "map_rock.sprite", "map_line.spriteName",
                            "map_top_pops.spriteName", "map_bottom_pops.spriteName"})
        EXPECT_TRUE(BountyMapUIPanel::instance()->containsKey(key)) << key;
}

TEST_F(BountyMapUIPanelTest, RockColoursReadHtmlHexAndAnythingElseIsTransparentBlack) {
    struct Case {
        const char* text;
        Platform::Color color;
    };
    // Six digits give a solid colour, and eight add alpha, here 80 hex = 128 of 255. A missing
    // hash, seven digits, a word or an empty text all give the clear colour instead of an error.
    const Case cases[] = {
        {"#FF0000", Platform::Color::red()},
        {"#00FF0080", Platform::Color{0.0f, 1.0f, 0.0f, 128.0f / 255.0f}},
        {"FF0000", Platform::Color::clear()},
        {"#F00000F", Platform::Color::clear()},
        {"brown-ish", Platform::Color::clear()},
        {"", Platform::Color::clear()},
    };
    for (const auto& c : cases) {
        const auto color = BountyMapUIPanel::rockColorOf(c.text);
        EXPECT_NEAR(color.r, c.color.r, 1e-6f) << c.text;
        EXPECT_NEAR(color.g, c.color.g, 1e-6f) << c.text;
        EXPECT_NEAR(color.a, c.color.a, 1e-6f) << c.text;
    }
}

TEST_F(BountyMapUIPanelTest, AMissingSpriteFailsItsLoadAndLeavesTheOthers) {
    addSprite("bountyMission_map_2");
    addSprite("bountyMission_base_2");
    const auto loads = BountyMapUIPanel::instance()->SetBackground("2", "#6B6B6B");
    EXPECT_FALSE(settle(loads));
    // The loads come back in the order map, base, rock, so the index tells which one failed.
    EXPECT_TRUE(loads[0].isSuccess());
    EXPECT_TRUE(loads[1].isSuccess());
    EXPECT_TRUE(loads[2].isFailure());
    // The failed load leaves the element without a sprite key, rather than with a null sprite.
    EXPECT_FALSE(panel().mapRock->containsKey("sprite"));
}

}  // namespace
}  // namespace BountyTest
