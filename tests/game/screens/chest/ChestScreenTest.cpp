/*
 * Drives the chest screen and the odds popup through their keys, as a player would with taps. The
 * chests held decide which tier stands in the middle and which ones show at the sides; a tap opens
 * the middle chest, and a refresh then moves the screen on to what is left. Results are read from
 * the panel's texts, the chest sequences, the weapon collection and the machine's state. Without
 * any chest the screen asks whether to go to the shop, so tests answer that dialog before going
 * on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/element/PopupUIStack.h"
#include "game/screens/chest/ChestInformationPopupUIPanel.h"
#include "game/screens/chest/ChestState.h"
#include "game/screens/chest/ChestUIPanel.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "tests/game/screens/chest/ChestFixture.h"
#include "tests/support/PanelKeys.h"

namespace ScreenTest {
namespace {

using namespace Brask::Quarvel;
using PanelTest::click;
using PanelTest::text;

// The chest state in the machine, entered from the world map by `visit`.
class ChestScreenTest : public ChestFixture {
protected:
    // The chest state is installed before the machine is initialised. The flow starts on the world
    // map, so that visit() is a real entry into the chest state and leaving has somewhere to
    // return to.
    ChestScreenTest() {
        installChestState();
        initMachine();
        goTo(TzState::Quarvel_WorldMap);
    }
    // Clears the popup stack so that a dialog opened in one test is not carried into the next.
    ~ChestScreenTest() override { LumHost::UI::PopupUIStack::resetForTests(); }

    static ChestUIPanel& panel() { return *ChestUIPanel::instance(); }
    static std::string canvas(const std::string& key) { return text(panel(), "Canvas." + key); }
    static bool shown(const std::string& key) { return panel().get("Canvas." + key + ".enable").as<bool>(); }
    // "hidden", or the side box's tier with its count when it and its arrow show.
    static std::string side(const std::string& box, const std::string& arrow) {
        // A box and its arrow must show or hide together. When they disagree, the returned text
        // matches no expected value, and the failed check names the mismatch.
        if (!shown(box)) return shown(box + "." + arrow) ? "arrow without its box" : "hidden";
        if (!shown(box + "." + arrow)) return "box without its arrow";
        return canvas(box + ".state") + " " + canvas(box + ".count");
    }
    static std::string left() { return side("STAT_left_box", "left_arrow_btn"); }
    static std::string right() { return side("STAT_right_box", "right_arrow_btn"); }
    static std::string middle() { return canvas("STAT_title.state") + " " + canvas("STAT_chest.count"); }
    static void visit() { goTo(TzState::Quarvel_Chest); }
    static ConfirmationPopupUIPanel& dialog() { return *ConfirmationPopupUIPanel::instance(); }
    // The assertion ends only this helper, not the calling test. After the click the engine runs
    // one frame of 1/60 second, so the caller reads the state after the answer has had a frame to
    // act.
    void answer(const char* button) {
        ASSERT_TRUE(dialog().pending());
        click(dialog(), button);
        engine.step(1.0f / 60.0f);
    }
    // Counts the copies received since level 1, including those spent on levels at 2 each: level 3
    // with none left is 0 + 2 * 2 = 4. This holds only with the fixture's level table and weapons
    // that started at level 1.
    static std::int32_t copies(const std::string& id) { return weapon(id)->currentAmount + 2 * (weapon(id)->level - 1); }
};

TEST_F(ChestScreenTest, TheCarouselShowsTheHeldTiersAroundTheMiddleOne) {
    struct Case {
        std::vector<ChestTier> held;
        ChestTier asked;
        std::string middle, left, right;
    } cases[] = {
        {{ChestTier::RareChest}, ChestTier::RareChest, "RareChest 1", "hidden", "hidden"},
        {{ChestTier::NormalChest, ChestTier::RareChest}, ChestTier::RareChest, "RareChest 1", "NormalChest 1", "hidden"},
        {{ChestTier::NormalChest, ChestTier::RareChest}, ChestTier::NormalChest, "NormalChest 1", "hidden", "RareChest 1"},
        {{ChestTier::NormalChest, ChestTier::UncommonChest, ChestTier::RareChest, ChestTier::LegendaryChest},
         ChestTier::NormalChest, "NormalChest 1", "LegendaryChest 1", "UncommonChest 1"},
        {{ChestTier::NormalChest, ChestTier::UncommonChest, ChestTier::RareChest, ChestTier::LegendaryChest},
         ChestTier::LegendaryChest, "LegendaryChest 1", "RareChest 1", "NormalChest 1"},
        // An empty tier asked for: the walk goes on to the next one held.
        {{ChestTier::UncommonChest, ChestTier::LegendaryChest, ChestTier::LegendaryChest}, ChestTier::RareChest,
         "LegendaryChest 2", "UncommonChest 1", "hidden"},
    };
    // With two tiers held, the other one shows on one side only: left if it is lower than the
    // middle tier, right if it is higher. With all four the sides wrap around, so NormalChest in
    // the middle has LegendaryChest on its left. In the last case RareChest is empty, so the
    // middle goes on to LegendaryChest with its 2 chests.
    for (const Case& c : cases) {
        // Each case starts from an empty list; chests left from the case before would change the
        // counts and the neighbours.
        chests().resetChestData();
        for (const ChestTier tier : c.held) addChests(tier);
        panel().Setup(c.asked);
        EXPECT_EQ(middle(), c.middle) << c.middle;
        EXPECT_EQ(left(), c.left) << c.middle;
        EXPECT_EQ(right(), c.right) << c.middle;
    }
    // A side box's arrow makes its tier the middle one.
    click(panel(), "Canvas.STAT_left_box.left_arrow_btn");
    // Continues from the last case of the table, so that case must stay last.
    EXPECT_EQ(middle(), "UncommonChest 1");
    EXPECT_EQ(right(), "LegendaryChest 2");
}

TEST_F(ChestScreenTest, AVisitWithoutChestsOffersTheShopAndALaterOneShowsTheBoxes) {
    visit();
    EXPECT_EQ(current(), TzState::Quarvel_Chest);
    EXPECT_EQ(canvas("STAT_chest.count"), "0");
    EXPECT_EQ(left(), "hidden");
    EXPECT_EQ(right(), "hidden");
    EXPECT_TRUE(dialog().pending());
    // Declining the shop leads back to the world map, since there is nothing to open here.
    answer("cancelButton");
    EXPECT_EQ(current(), TzState::Quarvel_WorldMap);

    // UncommonChest is added first although NormalChest is the lowest tier held, so the middle box
    // shows which of the two rules applies. The sides still follow the order of the tiers.
    addChests(ChestTier::UncommonChest);
    addChests(ChestTier::NormalChest, 2);
    addChests(ChestTier::LegendaryChest);
    visit();
    EXPECT_FALSE(dialog().pending());
    EXPECT_EQ(middle(), "UncommonChest 1");  // the first chest's tier
    EXPECT_EQ(left(), "NormalChest 2");
    EXPECT_EQ(right(), "LegendaryChest 1");
    EXPECT_FALSE(shown("openingbg"));
    click(panel(), "Canvas.cancelButton");
    EXPECT_EQ(current(), TzState::Quarvel_WorldMap);
}

TEST_F(ChestScreenTest, AnOpeningListsTheGivenWeaponsOnceAndTheBoxWaitsForTheRefresh) {
    // One record twice, as a reward of two chests stores them.
    chests().AddChest(std::make_shared<const ChestItem>(ChestTier::NormalChest), 2);
    // A second tier gives the screen a neighbour to hide during the opening and to show again
    // after the refresh.
    addChests(ChestTier::RareChest);
    visit();
    click(panel(), "Canvas.bgButton");

    // One of the two places is taken although both hold the same record.
    EXPECT_EQ(chests().normalChestSeq->count(), 1);
    EXPECT_EQ(copies("m1"), 2);  // rolled twice, given once with count 2
    ASSERT_EQ(panel().chestWeaponList()->sequence()->count(), 1);
    const auto& entry = *panel().chestWeaponList()->sequence()->get(0);
    EXPECT_EQ(text(entry, "getCount"), "2");
    EXPECT_EQ(text(entry, "state"), "multiple");
    // The card shows the weapon as it was; the arrow tells of the level gained.
    EXPECT_EQ(text(entry, "level"), "1");
    // The 2 copies have already raised the weapon to level 2 in the collection, but the card keeps
    // the level and amount from before.
    EXPECT_EQ(text(entry, "currentAmount"), "0");
    EXPECT_TRUE(entry.get("arrow.enable").as<bool>());
    EXPECT_EQ(weapon("m1")->level, 2);
    EXPECT_EQ(canvas("animatorTrigger"), ChestUIPanel::TRIGGER_BOX_OPEN);
    EXPECT_TRUE(shown("openingbg"));
    EXPECT_EQ(left(), "hidden");
    EXPECT_EQ(right(), "hidden");

    // The box still shows the opened chest: taps wait for the refresh.
    click(panel(), "Canvas.bgButton");
    EXPECT_EQ(chests().normalChestSeq->count(), 1);
    // Neither the chest count nor the copies moved, so the second tap opened nothing.
    EXPECT_EQ(copies("m1"), 2);
    click(panel(), "Canvas.openingbg");
    EXPECT_EQ(canvas("animatorTrigger"), ChestUIPanel::TRIGGER_BOX_RESULT);

    click(panel(), "Canvas.refreshButton");
    EXPECT_EQ(canvas("animatorTrigger"), ChestUIPanel::TRIGGER_BOX_REFRESH);
    EXPECT_FALSE(shown("openingbg"));
    EXPECT_EQ(middle(), "NormalChest 1");
    EXPECT_EQ(right(), "RareChest 1");
    click(panel(), "Canvas.bgButton");
    EXPECT_EQ(chests().normalChestSeq->count(), 0);
    // The second opening brings 2 more copies: level 3 with none left counts as 4.
    EXPECT_EQ(copies("m1"), 4);
}

TEST_F(ChestScreenTest, ARefreshAfterTheLastChestOfATierMovesOnAndWithoutAnyOffersTheShop) {
    addChests(ChestTier::NormalChest);
    addChests(ChestTier::RareChest);
    visit();
    click(panel(), "Canvas.bgButton");
    click(panel(), "Canvas.refreshButton");
    // The only NormalChest is gone, so the refresh moves to RareChest, and no other tier is left
    // for the sides.
    EXPECT_EQ(middle(), "RareChest 1");
    EXPECT_EQ(left(), "hidden");
    EXPECT_EQ(right(), "hidden");

    click(panel(), "Canvas.bgButton");
    const auto& single = *panel().chestWeaponList()->sequence()->get(0);
    EXPECT_EQ(text(single, "state"), "single");
    // RareChest rolls once. A single copy does not pay for a level of 2, so no arrow shows.
    EXPECT_FALSE(single.get("arrow.enable").as<bool>());
    click(panel(), "Canvas.refreshButton");
    // The last chest is used up, so the refresh brings the shop question; confirming it leads to
    // the shop instead of the world map.
    answer("confirmButton");
    EXPECT_EQ(current(), TzState::Quarvel_Shop);
}

TEST_F(ChestScreenTest, TheOddsPopupShowsATiersRowUntilClosed) {
    auto& popup = *ChestInformationPopupUIPanel::instance();
    popup.inquire(ChestTier::UncommonChest);
    EXPECT_TRUE(popup.get("enable").as<bool>());
    EXPECT_THAT(text(popup, "chestTier"), ::testing::HasSubstr("UncommonChest"));
    // The item count is the row's number of rolls, not its number of shares: UncommonChest rolls 3
    // times over 2 tiers.
    EXPECT_EQ(popup.get("itemCount").as<std::int32_t>(), 3);
    ASSERT_EQ(popup.infoItemSeq()->sequence()->count(), 2);
    for (std::int32_t i = 0; i < 2; ++i) {
        const auto& item = *popup.infoItemSeq()->sequence()->get(i);
        // The row stores each share as 0.5, and the popup gives it in percent.
        EXPECT_FLOAT_EQ(item.get("percentage").as<float>(), 50.0F);
        const std::string tier = i == 0 ? "tier1" : "tier2";
        EXPECT_EQ(text(item, "tierState.state"), tier);
        EXPECT_EQ(text(item, "weapon.state"), tier);
    }
    click(popup, "cancel");
    EXPECT_FALSE(popup.get("enable").as<bool>());
    // Closing also drops the row's data, so a later inquiry does not start with the old tier's
    // entries.
    EXPECT_EQ(popup.infoSeq()->count(), 0);
    EXPECT_EQ(popup.info(), nullptr);
}

}  // namespace
}  // namespace ScreenTest
