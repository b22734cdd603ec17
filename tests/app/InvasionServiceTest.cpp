#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/host/time/SynchronizedTime.h"
#include "framework/observable/CVRange.h"
#include "game/modes/invasion/InvasionController.h"
#include "game/modes/invasion/InvasionInfo.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/services/backend/PlayFabHelper.h"
#include "game/shell/flow/DevStateMachine.h"
#include "platform/backend/BackendStandIn.h"
#include "platform/makers/MakersStandIn.h"
#include "tests/app/SampleMinePlay.h"

namespace {

using namespace Brask::Quarvel;
using ::testing::HasSubstr;
using ::testing::Not;

// The whole event over both loopback stand-ins on the play command's
// virtual clock: the sample save "mine" opens the world map's door, names
// the player and plays the week out with its own towers.
// The confirmation "Message_ServerErrorInternalError" as shown.
constexpr const char* kServerError =
    "panel: confirmation_popup_panel\n  text: message: \"The server had a problem. Try again later.\"";

class InvasionServiceTest : public ::testing::Test, protected AppTest::SampleMinePlay {
protected:
    InvasionServiceTest() : SampleMinePlay("invasion-service", "wait 5", true) {}

    static InvasionController& invasion() { return InvasionController::instance(); }
    Platform::Backend::BackendStandIn& backend() { return *session().backend(); }

    std::size_t sentTo(const std::string& path) {
        const auto sent = backend().sent();
        return static_cast<std::size_t>(
            std::count_if(sent.begin(), sent.end(), [&path](const auto& each) { return each.path == path; }));
    }

    // Through the door into the screen, the name given, then back to the map.
    void openTheEvent() {
        (void)played("tap map");
        (void)played("tap invasion");
        (void)played("wait 1");
        (void)played("type InputField Annika");
        (void)played("tap confirmButton");
        EXPECT_THAT(played("wait 1"), HasSubstr("state: Quarvel_Invasion\n"));
        EXPECT_THAT(played("back"), HasSubstr("state: Quarvel_WorldMap\n"));
    }

    // The game closed for seconds; the synchronised clock follows once the
    // return's time sync has answered.
    void awayFor(double seconds) {
        (void)played("away " + std::to_string(static_cast<long>(std::ceil(seconds))));
        (void)played("wait 1");
    }

    static std::vector<TowerItemPtr> ownedTowers() {
        std::vector<TowerItemPtr> towers;
        using LumEngine::observable::Observable::asEnumerable;
        for (const auto& tower : asEnumerable(*InventoryController::instance().towerSeq)) towers.push_back(tower);
        return towers;
    }

    static mpz_class tokens() {
        return UserProfileController::instance().getCurrencyMoney(CurrencyType::InvasionToken);
    }
};

TEST_F(InvasionServiceTest, AWeekClearedWithTheSavesTowersSubmitsOnceAndTheNextEventRaisesTheWave) {
    openTheEvent();
    const InvasionRecord opened = invasion().invasionRecord();
    ASSERT_TRUE(invasion().activeInvasion());
    EXPECT_EQ(opened.score, 1);
    std::vector<std::int32_t> heavy;
    std::vector<std::int32_t> small;
    for (const auto& [index, region] : *invasion().regionRecordMap())
        (region.regionState() == RegionState::HeavyInvasion ? heavy : small).push_back(index);
    EXPECT_EQ(heavy.size(), 3u);
    EXPECT_EQ(small.size(), 8u);

    // The one-time doubling bought: every region pays twice its command.
    UserProfileController::instance().BuyLimitedPurchaseIAP("doubleinvasiontoken");
    ASSERT_EQ(invasion().GetRewardMultiplier(), 2);
    const mpz_class before = tokens();

    // Every tower serves one region at a time; each region in turn gets them
    // all and the clock runs past its projected clear time.
    const std::vector<TowerItemPtr> towers = ownedTowers();
    ASSERT_FALSE(towers.empty());
    std::vector<std::int32_t> order = heavy;
    order.insert(order.end(), small.begin(), small.end());
    for (const std::int32_t index : order) {
        SCOPED_TRACE(index);
        invasion().RegionSelectTower(index, towers);
        const RegionRecord assigned = invasion().regionRecordMap()->get(index);
        ASSERT_EQ(assigned.towerList.size(), towers.size());
        const double seconds = assigned.timeUntilWin().totalSeconds();
        ASSERT_GT(seconds, 0.0);
        ASSERT_LT(seconds, 6.0 * 3600.0);
        awayFor(seconds + 1.0);
        invasion().DealMonsterDamage(index);
        EXPECT_TRUE(invasion().regionRecordMap()->get(index).cleared);
    }
    ASSERT_TRUE(invasion().clearedWave());
    (void)played("wait 1");

    // Wave 1's row: heavy regions pay 50 tokens and small ones 10, doubled.
    EXPECT_EQ(tokens() - before, 2 * (3 * 50 + 8 * 10));
    EXPECT_EQ(sentTo(PlayFabHelper::EXECUTE_CLOUD_ENDPOINT), 1u);
    EXPECT_EQ(backend().invasionWave("Test", PlayFabHelper::currentLoginID()), 1);
    // The forced refresh after the submission shows the player's line.
    EXPECT_GE(sentTo(PlayFabHelper::LEADERBOARD_ENDPOINT), 1u);
    ASSERT_GE(invasion().leaderboardSeq()->count(), 1);
    EXPECT_EQ(invasion().leaderboardSeq()->get(0).a(), "Annika");
    EXPECT_EQ(invasion().leaderboardSeq()->get(0).b(), 1);
    EXPECT_EQ(invasion().userRank()->content(), InvasionController::RankLine(1, 1));

    // Further steps find only cleared regions: nothing more is submitted.
    invasion().AllRegionDealMonsterDamage();
    (void)played("wait 1");
    EXPECT_EQ(sentTo(PlayFabHelper::EXECUTE_CLOUD_ENDPOINT), 1u);

    // The next week's event, through the door again, settles the cleared one.
    const double toTheEnd = (opened.currentInvasionEndDate - SynchronizedTime::now()).totalSeconds();
    awayFor(toTheEnd + 3600.0);
    std::string shown = played("tap collect");
    EXPECT_THAT(shown, HasSubstr("state: Quarvel_Battle\n"));
    // Each cleared region's reward is announced in turn, over the mine.
    int announced = 0;
    for (; announced < 20 && shown.find("popup: confirmation_receive_inventory_popup_panel\n") != std::string::npos;
         ++announced)
        shown = played("tap confirmButton");
    EXPECT_EQ(announced, 11);
    // Then the package offer of a return after hours away.
    EXPECT_THAT(shown, HasSubstr("popup: package_popup_panel\n"));
    (void)played("tap package_popup_panel/cancelButton");
    (void)played("tap map");
    (void)played("tap invasion");
    EXPECT_THAT(played("wait 1"), HasSubstr("state: Quarvel_Invasion\n"));
    const InvasionRecord next = invasion().invasionRecord();
    EXPECT_EQ(next.index, opened.index + 1);
    EXPECT_EQ(next.score, 2);
    EXPECT_EQ(invasion().regionRecordMap()->count(), 11);
    EXPECT_FALSE(invasion().clearedWave());
    EXPECT_THAT(all, Not(HasSubstr("log:")));
}

// Each answer that does not check fails the door's refresh with its
// message, and nothing of it is applied: neither table, nor the event.
TEST_F(InvasionServiceTest, ABadTableOrEventOverTheWireFailsTheDoorAndAppliesNothing) {
    using Makers = Platform::Makers::MakersStandIn;
    const std::string goodRegions = [] {
        std::ifstream in(std::string(TOLVENAR_ASSETS) + "/backend/InvasionRegionInfo.json");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    ASSERT_FALSE(goodRegions.empty());
    // A region table that skips index 1.
    backend().setTitleData("InvasionRegionInfo", R"([{"regionIndex":0,"regionName":"InvasionRegion_0","monsterCount":"5",)"
                                                 R"("monsterBaseHealth":"100","maxAgent":3},{"regionIndex":2,)"
                                                 R"("regionName":"InvasionRegion_2","monsterCount":"5",)"
                                                 R"("monsterBaseHealth":"100","maxAgent":3}])");
    (void)played("tap map");
    (void)played("tap invasion");
    EXPECT_THAT(played("wait 1"), HasSubstr(kServerError));
    EXPECT_FALSE(InvasionRegionInfoManager::instance().isInitialized());
    EXPECT_FALSE(InvasionMultiplierInfoManager::instance().isInitialized());
    EXPECT_EQ(invasion().regionRecordMap()->count(), 0);
    (void)played("tap confirmButton");

    backend().setTitleData("InvasionRegionInfo", goodRegions);
    const InvasionRecord untouched = invasion().invasionRecord();
    for (const std::string& body :
         {std::string("not json"), std::string(R"({"list":[0,1,99],"eventStartDate":1,"eventEndDate":2,"invasionIndex":3})"),
          std::string(R"({"list":[0,1,2],"eventStartDate":5,"eventEndDate":2,"invasionIndex":3})"),
          std::string(R"({"list":[0,1,2],"eventStartDate":1,"eventEndDate":2,"invasionIndex":-1})")}) {
        SCOPED_TRACE(body);
        for (const char* mode : {"/dev", "/prod"})
            session().makers()->setAnswer(std::string(mode) + Makers::kInvasionPath, Makers::Answer{200, body, {}});
        (void)played("tap invasion");
        EXPECT_THAT(played("wait 1"), HasSubstr(kServerError));
        EXPECT_EQ(invasion().invasionRecord(), untouched);
        EXPECT_EQ(invasion().regionRecordMap()->count(), 0);
        (void)played("tap confirmButton");
    }
    EXPECT_EQ(DevStateMachine::instance().currentState(), TzState::Quarvel_WorldMap);
}

}  // namespace
