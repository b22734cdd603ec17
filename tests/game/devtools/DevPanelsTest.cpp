/*
 * Exercises on-screen developer panels by pressing their buttons by caption, then reading the last
 * drawn pass or the changed game state. Drawing happens per frame, so a panel is drawn before it
 * is pressed and again before its result is read. The tower table and the TV drop controller are
 * global instances, so the fixture resets them before and after a test. The tween test goes
 * further and calls the finish callback itself to walk through the animation chain.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/devtools/DebugButtonController.h"
#include "game/devtools/ExpoDebugButtonController.h"
#include "game/devtools/UpgradeUIPanelDebugController.h"
#include "game/profile/inventory/TowerItem.h"
#include "game/services/tv/TVDropController.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "platform/EngineLogCapture.h"
#include "platform/SceneObject.h"
#include "tests/game/profile/ProfileFixture.h"
#include "framework/observable/BulkChangeExtension.h"
#include "tests/support/PanelKeys.h"

namespace {

using namespace Brask::Quarvel;
using ::testing::ElementsAre;

// A panel on a 514 × 912 screen over a new player's profile, with two
// tower rows of rarity 1 and 3, numbered by their order as the sample's are.
class DevPanelsTest : public ProfileTest::ProfileFixture {
protected:
    // The resets come first, so that the tower table holds just the two rows added here: tw01 with
    // order 1 and rarity 1, tw02 with order 2 and rarity 3.
    DevPanelsTest() {
        TVDropController::resetForTests();
        TowerInfoManager::resetForTests();
        for (const auto& [id, rarity] : {std::pair{"tw01", 1}, std::pair{"tw02", 3}}) {
            TowerInfo row;
            row.towerId = id;
            row.order = rarity == 1 ? 1 : 2;
            row.rarity = rarity;
            TowerInfoManager::instance()->add(std::make_shared<const TowerInfo>(row));
        }
        initMachine();
        // Twice the 257 × 456 reference, so sizes are expected doubled.
        engine.device().screen().setResolution(514, 912);
    }
    ~DevPanelsTest() override {
        TVDropController::resetForTests();
        TowerInfoManager::resetForTests();
    }

    // Draws one frame before pressing, so that the new panel's toggle is there to be found.
    template <class Panel>
    std::shared_ptr<Panel> open() {
        auto panel = Platform::SceneObject::create("debug")->addComponent<Panel>();
        frame();
        press(DebugButtonController::kToggleCaption);
        return panel;
    }
    // ASSERT_TRUE leaves just this function when the caption is missing; the calling test goes on
    // with the failure recorded.
    void press(const std::string& caption) {
        ASSERT_TRUE(engine.gui().press(caption)) << caption;
        // The tap's frame, and the next that draws what it changed.
        frame();
        frame();
    }
    // Throws for an unknown caption, as there is no button to refer to, and googletest reports
    // that as a failure. With repeated captions the first one wins.
    const Platform::GuiButton& button(const std::string& caption) {
        for (const Platform::GuiButton& b : engine.gui().lastPass())
            if (b.caption == caption) return b;
        throw std::runtime_error("no button " + caption);
    }
    std::vector<std::string> captions() {
        std::vector<std::string> texts;
        for (const Platform::GuiButton& b : engine.gui().lastPass()) texts.push_back(b.caption);
        return texts;
    }
};

TEST_F(DevPanelsTest, TheToggleOpensAGridOfThreeColumnsScaledFromTheReferenceScreen) {
    auto panel = Platform::SceneObject::create("debug")->addComponent<DebugButtonController>();
    frame();
    EXPECT_THAT(captions(), ElementsAre("D"));
    // 27 scaled by 2 = 54 square, 10 from the right, 10 + 70 from the bottom.
    EXPECT_EQ(button("D").rect, (Platform::Rect{514 - 54 - 10, 912 - 54 - 10 - 70, 54, 54}));

    press("D");
    // The toggle itself plus 12 grid buttons.
    EXPECT_EQ(captions().size(), 13u);
    // Cells are 160 × 52 from x = 10, so the third column begins at 10 + 2 · 160 = 330 and the
    // fourth button drops to y = 52.
    EXPECT_EQ(button("+Soft Currency").rect, (Platform::Rect{10, 0, 160, 52}));
    EXPECT_EQ(button("Reset Hard").rect, (Platform::Rect{10, 52, 160, 52}));  // the 4th: a new row
    EXPECT_EQ(button("+Hard Currency").rect, (Platform::Rect{330, 0, 160, 52}));
    EXPECT_EQ(button("RESET").style.fontSize, 24);
    EXPECT_EQ(button("RESET").style.textColor, Platform::Color::white());

    press("D");
    EXPECT_THAT(captions(), ElementsAre("D"));
    EXPECT_FALSE(panel->debugMode);
}

TEST_F(DevPanelsTest, SmallScreensKeepTheReferenceSizes) {
    // At 200 × 300 the button stays 80 × 26 and just two columns fit. Above the reference, width
    // and height scale separately: 1080 / 257 · 80 = 336.19 and 1920 / 456 · 26 = 109.47.
    const struct {
        float width, height, buttonWidth, buttonHeight;
        std::int32_t columns;
    } cases[] = {{257, 456, 80, 26, 3}, {200, 300, 80, 26, 2}, {514, 912, 160, 52, 3}, {1080, 1920, 336.18677f, 109.47369f, 3}};
    for (const auto& c : cases) {
        const DebugButtonController::Layout layout = DebugButtonController::layoutFor(c.width, c.height);
        EXPECT_FLOAT_EQ(layout.buttonWidth, c.buttonWidth) << c.width;
        EXPECT_FLOAT_EQ(layout.buttonHeight, c.buttonHeight) << c.width;
        EXPECT_EQ(layout.columns, c.columns) << c.width;
    }
}

TEST_F(DevPanelsTest, MoneyButtonsAddTenToTheFortiethAndResetsNeverGoBelowZero) {
    open<DebugButtonController>();
    // Clears any starting soft money, so that the later press must give exactly the button's
    // amount.
    press("Reset Soft");
    EXPECT_EQ(profile().getActiveSoftCurrencyMoney(), 0);
    press("+Hard Currency");
    // Compared as arbitrary-precision integers parsed from the panel's own string, so the check
    // follows that constant.
    EXPECT_EQ(profile().getHardCurrencyMoney(), mpz_class(DebugButtonController::currencyValueString));
    press("+Soft Currency");
    press("Reset Hard");
    EXPECT_EQ(profile().getHardCurrencyMoney(), 0);
    EXPECT_EQ(profile().getActiveSoftCurrencyMoney(), mpz_class(DebugButtonController::currencyValueString));
}

TEST_F(DevPanelsTest, AddTowerAddsTheTowerOfItsNumberOnceOrThreeHundredTimes) {
    auto panel = open<DebugButtonController>();
    InventoryController& inventory = InventoryController::instance();
    // The panel's tower number starts at 1 and is not the rarity: 2 means tw02, and 3 is not found
    // although tw02 has rarity 3.
    press("Add Tower");
    ASSERT_EQ(inventory.towerSeq->count(), 1);
    EXPECT_EQ(inventory.towerSeq->get(0)->id, "tw01");
    panel->towerID = 2;
    press("Add 300 Towers");
    EXPECT_EQ(inventory.towerSeq->count(), 301);
    // One tower from before plus 300 makes index 300 the last.
    EXPECT_EQ(inventory.towerSeq->get(300)->id, "tw02");

    Platform::EngineLogCapture log(engine.log());
    panel->towerID = 3;
    press("Add Tower");
    EXPECT_EQ(inventory.towerSeq->count(), 301);
    EXPECT_THAT(log.errors(), ElementsAre("No tower number 3 in the tower table"));
}

TEST_F(DevPanelsTest, DropTVReadiesEveryUnlockedWorld) {
    // World 1 is unlocked before initAfterLoad while world 10 stays locked, which shows that the
    // button does not simply ready everything.
    profile().SetWorldUnlocked("1");
    TVDropController::instance().initAfterLoad();
    open<DebugButtonController>();
    press("Drop TV");
    EXPECT_TRUE(TVDropController::instance().NextDropIsTV("1"));
    EXPECT_FALSE(TVDropController::instance().NextDropIsTV("10"));
}

TEST_F(DevPanelsTest, ExpoWithFewerThan30TowersFillsTheHighestFloorsBestFirst) {
    // Adds floors 4 and 5, the top two of the five checked below.
    for (int row = 4; row <= 5; ++row) profile().floorRecordSet->add(std::make_shared<const FloorRecord>("1", row, false));
    InventoryController& inventory = InventoryController::instance();
    inventory.AddInventoryItem("tw01", InventoryItemType::Tower, 1);
    // The item's own id is kept because the panel adds another tw01, which the type id could not
    // tell apart. Four upgrades then take this one from level 1 to 5.
    const Platform::Guid best = inventory.towerSeq->get(0)->itemID;
    inventory.upgradeTower(best, 4);

    open<ExpoDebugButtonController>();
    press("expo");

    EXPECT_TRUE(profile().GetWorldUnlocked("10"));
    EXPECT_EQ(profile().getTotalUnlockedFloorNum("1"), 5);
    ASSERT_EQ(inventory.towerSeq->count(), 3);
    // Level 5 first, then the two new level-1 towers by rarity: tw02 (3), tw01 (1).
    EXPECT_EQ(profile().getTowerExistInFloor("1", 5), best);
    EXPECT_EQ(inventory.getTowerItem(profile().getTowerExistInFloor("1", 4))->id, "tw02");
    EXPECT_EQ(inventory.getTowerItem(profile().getTowerExistInFloor("1", 3))->id, "tw01");
    // Three towers fill floors 5, 4 and 3, which leaves the lowest two empty.
    EXPECT_FALSE(profile().isTowerExistInFloor("1", 2));
    EXPECT_FALSE(profile().isTowerExistInFloor("1", 1));
    EXPECT_EQ(current(), TzState::Quarvel_BattleCleanUp);
}

TEST_F(DevPanelsTest, TheGainMoneyTweenShowsItsElementChainsTheMovesAndHidesAtTheGainsEnd) {
    auto debug = Platform::SceneObject::create("upgrade")->addComponent<UpgradeUIPanelDebugController>();
    const auto& tween = debug->tween();
    std::vector<std::string> started;
    using namespace LumEngine::observable;
    const auto reg = BulkChangeExtension::registerNewValue(
        *tween, UpdatedProcedure<std::string, LumEngine::Dynamic>(
                    [&started](const std::string& key, const LumEngine::Dynamic& value, const LumEngine::Dynamic&) {
                        // Picks the play requests out of the property changes, in the order they
                        // are made.
                        if (key == LumHost::UI::BinderProperty::playTweenProperty)
                            started.push_back(value.as<std::string>());
                    }));
    frame();
    EXPECT_FALSE(tween->enabled());
    press(UpgradeUIPanelDebugController::kCaption);
    EXPECT_TRUE(tween->enabled());
    // Plays the part of the UI: fetches the finish callback stored on the binder and calls it with
    // the id of the tween that ended.
    const auto finished = [&tween](const std::string& id) {
        LumHost::UI::unboxCallback(tween->get(LumHost::UI::BinderProperty::tweenFinishCBProperty))(
            LumEngine::Dynamic(), {LumEngine::Dynamic(id)});
    };
    // Finishing an a-move starts the b-move of the same number, so the b ids come last in the
    // list.
    finished("gainRewardMove1a");
    finished("gainRewardMove2a");
    EXPECT_THAT(started, ElementsAre("gainReward", "gainRewardMove1a", "gainRewardMove2a", "gainRewardMove1b",
                                     "gainRewardMove2b"));
    // The end of the first moves is not enough to hide the element; that waits for gainReward to
    // finish.
    EXPECT_TRUE(tween->enabled());
    finished("gainReward");
    EXPECT_FALSE(tween->enabled());
}

}  // namespace
