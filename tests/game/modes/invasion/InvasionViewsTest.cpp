/*
 * Checks the views inside the invasion screen: the region details with their countdown and tower
 * picker, the token shop and the leaderboard. The region tests change a record through the
 * controller, call SetUpRegionDetails where the view has to be filled again, and read its
 * published texts and numbers. The shop tests fill the product table themselves and create a shop
 * of their own, while the leaderboard test replaces the backend's list. An event is already
 * running and the screen entered before a test body starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Futures.h"
#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/panel/UIController.h"
#include "framework/ui/scope/OnElementCallback.h"
#include "game/modes/invasion/InvasionShopViewMaker.h"
#include "game/modes/invasion/InvasionShopUI.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/screens/inventory/picker/SelectTowerPopupUIPanel.h"
#include "game/shell/data/rows/IapInfo.h"
#include "tests/game/modes/invasion/InvasionScreenFixture.h"

namespace InvasionTest {
namespace {

using namespace Brask::Quarvel;
using Platform::TimeSpan;

// The screen fixture with an event running; region 5 (a small invasion of
// 10 monsters of 100 hit points) is the one shown.
class InvasionViewsTest : public InvasionScreenFixture {
protected:
    // With 10 monsters of 100 hit points the region starts at 1000, so a tenth of the bar is one
    // monster.
    static constexpr std::int32_t kShown = 5;

    // The base constructor has already set a name, so entering opens the overview and not the name
    // question.
    InvasionViewsTest() {
        startEvent();
        enter();
    }

    static InvasionRegionUI& regionView() { return *panel().region(); }
    // Returns a copy: a record held by a test does not follow later changes and has to be fetched
    // again.
    static RegionRecord region(std::int32_t index) { return controller().regionRecordMap()->get(index); }
    // Hit points no sample tower wears down within 100 days.
    static void makeTough(std::int32_t index) {
        // Clearing this in 100 days, or 8,640,000 s, would take more than 115 million damage per
        // second. Only the remaining hit points change; the monster's own stay at 100.
        controller().UpdateRegionRecord(index, [](RegionRecord& r) { r.currentTotalMonsterHp = mpz_class("1000000000000000"); });
    }
    static std::string text(const LumEngine::observable::PropertyMap& map, const std::string& key) {
        return map.get(key).as<std::string>();
    }
    static float fill() { return regionView().get("currentFill.fillPercent").as<float>(); }
    static void click(const LumEngine::observable::PropertyMap& map, const std::string& button) {
        // Calls the stored callback directly, whatever the button's interactable value says.
        LumHost::UI::unboxCallback(map.get(button + ".leftClickCallback"))(LumEngine::Dynamic(), {});
    }
    // A tower of the sample table on the shown region.
    TowerItemPtr defend() {
        auto tower = giveTower("tw01");
        // Gives the region its damage per second, without which the view has no countdown. The
        // tower is returned so that a test can compare its itemID.
        controller().RegionSelectTower(kShown, {tower});
        return tower;
    }
};

TEST_F(InvasionViewsTest, ARegionShowsItsNumbersAndTheReward) {
    defend();
    panel().SetUpRegionDetails(kShown);
    const RegionRecord record = region(kShown);
    EXPECT_EQ(text(regionView(), "regionName"), "InvasionRegion_5");
    EXPECT_EQ(regionView().get("defendersCount").as<std::int32_t>(), 1);
    EXPECT_EQ(text(regionView(), "totalDps"), record.totalDps.toString());
    EXPECT_EQ(text(regionView(), "monsterCount"), "10");
    EXPECT_EQ(text(regionView(), "monsterHealth"), "100");
    EXPECT_EQ(text(regionView(), "monsterKilled"), "0");
    EXPECT_EQ(fill(), 0.0f);
    EXPECT_TRUE(regionView().get("fightButton.interactable").as<bool>());
    EXPECT_TRUE(regionView().get("reward.enable").as<bool>());
    EXPECT_EQ(regionView().get("reward.reward").as<std::int32_t>(), 5);  // the small reward, multiplier 1
    EXPECT_EQ(text(regionView(), "monsterModel.spineModelName"), "monster01");
    ASSERT_EQ(regionView().towerModelSeq()->sequence()->count(), 1);
    // The two flags differ: enabled shows the timer element, active says that it is counting down.
    // An enabled but inactive timer carries a message.
    EXPECT_TRUE(regionView().progressTimer()->enabled());
    EXPECT_TRUE(regionView().progressTimer()->active());
}

TEST_F(InvasionViewsTest, WithoutDamageThereIsNoCountdownAndPast100DaysAMessageInstead) {
    panel().SetUpRegionDetails(kShown);
    // No tower is on the region yet, so there is no damage and nothing to estimate.
    EXPECT_FALSE(regionView().progressTimer()->enabled());

    defend();
    // The hit points are raised after the tower is placed, so UpdateTowers has to run again before
    // the view is filled, or the estimate would still belong to the old amount.
    makeTough(kShown);
    controller().UpdateTowers(kShown, std::nullopt);  // never cleared at this rate
    panel().SetUpRegionDetails(kShown);
    EXPECT_TRUE(regionView().progressTimer()->enabled());
    EXPECT_FALSE(regionView().progressTimer()->active());
    EXPECT_EQ(text(*regionView().progressTimer(), "progressCountdown"), "InvasionUI_RegionDetail_InsufficientForce");
}

TEST_F(InvasionViewsTest, TheCountdownFormatFollowsTheLargestWholeField) {
    // The pairs sit on both sides of each limit: 86400 s is a whole day and shows days and hours,
    // one second less shows hours and minutes. Exactly 100 days still shows hours, 101 days only
    // days.
    const std::vector<std::pair<double, std::string>> cases{
        {101.0 * 86400, "Dd"}, {100.0 * 86400, "DdHh"}, {86400.0, "DdHh"}, {86399.0, "HhMm"},
        {3600.0, "HhMm"},      {3599.0, "MmSs"},        {60.0, "MmSs"},    {59.0, "Ss"},
    };
    for (const auto& [seconds, format] : cases) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(InvasionRegionUI::countdownFormat(TimeSpan::fromSeconds(seconds)), format);
    }
}

TEST_F(InvasionViewsTest, TheEstimateRisesWithTheCountdownAndADamageStepResetsIt) {
    defend();
    panel().SetUpRegionDetails(kShown);
    // The time needed to clear the region from its present state; the assertion stops the test if
    // there is none, as the steps below are fractions of it.
    const double total = regionView().progressTimer()->duration();
    ASSERT_GT(total, 0.0);
    // The argument is the time left, not the time passed: half of it left means 500 of 1000 hit
    // points gone, so 5 monsters killed, and 0 means all 10.
    regionView().OnProgressTimerChange(static_cast<float>(total / 2));
    EXPECT_EQ(text(regionView(), "monsterKilled"), "5");
    EXPECT_FLOAT_EQ(fill(), 0.5f);
    regionView().OnProgressTimerChange(0.0f);
    EXPECT_EQ(text(regionView(), "monsterKilled"), "10");
    EXPECT_EQ(regionView().currentMonsterCount(), 0);

    advanceClock(total / 4);
    // The zero above was only an estimate of the view. A real damage step updates the record, and
    // the view has to go back to what the record says.
    controller().DealMonsterDamage(kShown);
    const RegionRecord record = region(kShown);
    // Whole-number division drops a wounded monster: with 750 hit points left, 750 / 100 would
    // give 7 alive and 3 killed.
    const mpz_class alive = record.currentTotalMonsterHp / record.monsterHp;
    EXPECT_EQ(regionView().currentMonsterCount(), alive);
    EXPECT_EQ(text(regionView(), "monsterKilled"), mpz_class(10 - alive).get_str());
}

TEST_F(InvasionViewsTest, AClearedRegionShowsTheDeadMonsterAFullBarAndNoReward) {
    defend();
    // The tower stays on the region, so the missing countdown below comes from the cleared state
    // and not from missing damage.
    clear(kShown);
    panel().SetUpRegionDetails(kShown);
    EXPECT_EQ(text(regionView(), "monsterModel.unloopAnimationState"), "dead");
    EXPECT_EQ(text(regionView(), "monsterKilled"), "10");
    EXPECT_EQ(fill(), 1.0f);
    EXPECT_FALSE(regionView().get("reward.enable").as<bool>());
    EXPECT_FALSE(regionView().progressTimer()->enabled());
}

TEST_F(InvasionViewsTest, ARegionWithoutInvasionShowsZerosAndADisabledFightButton) {
    panel().SetUpRegionDetails(11);  // a row the event does not invade
    EXPECT_FALSE(regionView().get("fightButton.interactable").as<bool>());
    EXPECT_EQ(text(regionView(), "totalDps"), "0");
    // A region without monsters has nothing left to kill, so its bar reads full, as for a cleared
    // one.
    EXPECT_EQ(fill(), 1.0f);
    EXPECT_EQ(text(*regionView().progressTimer(), "progressCountdown"), "InvasionUI_RegionDetail_NoInvasion");
    // The callback runs although the button is not interactable, so it must refuse by itself and
    // leave the picker closed.
    click(regionView(), "fightButton");
    EXPECT_FALSE(SelectTowerPopupUIPanel::instance()->enabled());
}

TEST_F(InvasionViewsTest, AMonsterWithoutHitPointsLeavesNoneAlive) {
    panel().SetUpRegionDetails(kShown);
    RegionRecord record = region(kShown);
    // The hit points of one monster are the divisor of the alive count. Zero must give 0 alive and
    // 10 killed instead of a division by zero. The changed copy goes straight to the view, so the
    // controller's record stays as it was.
    record.monsterHp = 0;
    regionView().SetUp(record);
    EXPECT_EQ(regionView().currentMonsterCount(), 0);
    EXPECT_EQ(text(regionView(), "monsterKilled"), "10");
}

TEST_F(InvasionViewsTest, TheFightButtonOffersFreeTowersWithTheRegionsOwnPreselectedFirst) {
    const TowerItemPtr mine = defend();
    const TowerItemPtr free = giveTower("tw01");
    const TowerItemPtr busy = giveTower("tw01", 1);
    panel().SetUpRegionDetails(kShown);
    click(regionView(), "fightButton");
    auto& picker = *SelectTowerPopupUIPanel::instance();
    // The limit of 3 towers comes from the last number of the region's table row.
    EXPECT_EQ(picker.get("max").as<std::int32_t>(), 3);
    ASSERT_EQ(picker.chosen().size(), 1u);
    EXPECT_EQ(picker.chosen().front()->itemID, mine->itemID);
    std::vector<Platform::Guid> offered;
    // The region's own tower is offered although it is in use, because it is in use here; the busy
    // one is left out.
    for (std::int32_t i = 0; i < picker.towerSeq()->count(); ++i) offered.push_back(picker.towerSeq()->get(i).towerItem->itemID);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered.front(), mine->itemID);  // preselected first
    EXPECT_EQ(offered.back(), free->itemID);
    EXPECT_EQ(std::ranges::count(offered, busy->itemID), 0);

    // Position 1 is the free tower. It joins the preselected one, and the confirmation writes both
    // to the region in that order.
    picker.onClickTower(picker.towerSeq()->get(1));
    picker.onClickBattleBtn();
    EXPECT_EQ(region(kShown).towerList, (std::vector<Platform::Guid>{mine->itemID, free->itemID}));
    EXPECT_FALSE(picker.enabled());
    EXPECT_EQ(regionView().get("defendersCount").as<std::int32_t>(), 2);
}

TEST_F(InvasionViewsTest, TheShopListsOnlyShownTokenBoostsChestsAndTowersByIndex) {
    // Starts from an empty product table, so the lists below hold nothing but the rows added here.
    IapInfoManager::resetForTests();
    const auto add = [](const std::string& id, IAPCostType cost, IAPRewardType reward, std::int32_t index, bool shown) {
        IapInfo row;
        row.productId = id;
        row.costType = cost;
        row.rewardType = reward;
        row.index = index;
        row.showByShop = shown;
        IapInfoManager::instance()->add(std::make_shared<const IapInfo>(row));
    };
    // B is added before A on purpose: the list must follow the index, 1 before 2, and not the
    // order of adding.
    add("IT_boostB", IAPCostType::InvasionToken, IAPRewardType::boost, 2, true);
    add("IT_boostA", IAPCostType::InvasionToken, IAPRewardType::boost, 1, true);
    add("IT_chest", IAPCostType::InvasionToken, IAPRewardType::chest, 1, true);
    add("IT_tower", IAPCostType::InvasionToken, IAPRewardType::tower, 1, true);
    // This row and the three after it each break one rule: not shown, two reward types without a
    // list, and another cost. Their index 0 would put them first if they slipped in.
    add("IT_hidden", IAPCostType::InvasionToken, IAPRewardType::boost, 0, false);
    add("IT_cash", IAPCostType::InvasionToken, IAPRewardType::hardcurrency, 0, true);
    add("IT_gacha", IAPCostType::InvasionToken, IAPRewardType::currency, 0, true);
    add("HC_boost", IAPCostType::HardCurrency, IAPRewardType::boost, 0, true);
    IapInfoManager::instance()->onLoadComplete();
    std::vector<std::string> made;
    // Set before the shop is created, because a shop made after the table has loaded builds its
    // items right away.
    InvasionShopViewMaker::instance().makeItemView = [&made](const IapInfo& row) {
        made.push_back(row.productId);
        auto view = LumHost::UI::UIElement::create();
        view->set("productId", row.productId);
        return view;
    };

    const auto shop = InvasionShopUI::create();
    const auto ids = [](const InvasionShopUI::ItemList& list) {
        std::vector<std::string> out;
        list.forEach([&out](const auto& item) { out.push_back(item->get("productId").template as<std::string>()); });
        return out;
    };
    EXPECT_EQ(ids(*shop->boostsUISeq()), (std::vector<std::string>{"IT_boostA", "IT_boostB"}));
    EXPECT_EQ(ids(*shop->chestUISeq()), std::vector<std::string>{"IT_chest"});
    EXPECT_EQ(ids(*shop->towerUISeq()), std::vector<std::string>{"IT_tower"});
    // Four views for four accepted rows: none is built for a row that is then dropped.
    EXPECT_EQ(made.size(), 4u);
    // A second call must not append the rows again, so the boosts stay at 2.
    shop->FetchInfo();  // once only
    EXPECT_EQ(shop->boostsSeq()->count(), 2);
    IapInfoManager::resetForTests();
}

TEST_F(InvasionViewsTest, AShopMadeBeforeTheProductTableFillsOnItsFirstShowing) {
    IapInfoManager::resetForTests();
    const auto shop = InvasionShopUI::create();
    // The table has not finished loading, so creation must leave the shop unfetched; otherwise it
    // would count as filled and stay empty.
    EXPECT_FALSE(shop->fetched());
    IapInfo row;
    row.productId = "IT_chest";
    row.costType = IAPCostType::InvasionToken;
    row.rewardType = IAPRewardType::chest;
    row.showByShop = true;
    IapInfoManager::instance()->add(std::make_shared<const IapInfo>(row));
    IapInfoManager::instance()->onLoadComplete();
    shop->FetchInfo();
    EXPECT_TRUE(shop->fetched());
    EXPECT_EQ(shop->chestSeq()->count(), 1);
    IapInfoManager::resetForTests();
}

TEST_F(InvasionViewsTest, LeaderboardLinesShowServerNamesAsWrittenAndStandInsForMissingOnes) {
    // The entries hold a name, a rank from 0 and a score. The stub answers at once, so the list is
    // complete when Refresh returns.
    InvasionBackend::instance().getLeaderboardPopulations = [](std::int32_t) {
        return LumEngine::concurrent::Futures::success(std::vector<InvasionLeaderboardEntry>{
            {"", 0, 7}, {"<color=#FF0000>Eve</color>{rank}", 1, 5}});
    };
    setUserName("");
    auto& board = *panel().leaderboard();
    EXPECT_TRUE(board.noData()->enabled());
    EXPECT_EQ(text(*board.currentUserRankItem(), "rank"), "???");
    board.Refresh();

    EXPECT_FALSE(board.noData()->enabled());
    EXPECT_EQ(text(*board.currentUserRankItem(), "name"), "[Unknown]");
    const auto& lines = *board.playerList()->sequence();
    ASSERT_EQ(lines.count(), 2);
    EXPECT_EQ(text(*lines.get(0), "name"), "Unknown");
    // List ranks count from 0 and are shown plus one, so 0 reads as 1.
    EXPECT_EQ(text(*lines.get(0), "rank"), "1");
    EXPECT_EQ(lines.get(0)->get("score").as<std::int32_t>(), 7);
    EXPECT_EQ(lines.get(0)->icon()->currentState(), 1);
    // Tags and braces in a player's name must appear as typed and neither colour the text nor be
    // replaced by a value.
    EXPECT_EQ(text(*lines.get(1), "name"), "<color=#FF0000>Eve</color>{rank}");
    EXPECT_EQ(text(*lines.get(1), "rank"), "2");

    // The player's own rank counts from 1 and is shown unchanged: 0 means unranked and gives the
    // question marks, 12 stays 12.
    controller().userRank()->setContent({0, 3});
    EXPECT_EQ(text(*board.currentUserRankItem(), "rank"), "???");
    EXPECT_EQ(board.currentUserRankItem()->icon()->currentState(), 0);
    controller().userRank()->setContent({12, 3});
    EXPECT_EQ(text(*board.currentUserRankItem(), "rank"), "12");
    EXPECT_EQ(board.currentUserRankItem()->get("score").as<std::int32_t>(), 3);

    // No refresh follows, so the notice has to react to the list itself becoming empty.
    controller().leaderboardSeq()->clear();
    EXPECT_TRUE(board.noData()->enabled());
}

}  // namespace
}  // namespace InvasionTest
