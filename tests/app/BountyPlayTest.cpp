/*
 * Plays bounty missions the way a player does: each test sends text commands through played(),
 * reads the screen text that comes back, and checks it against the game's singletons.
 * startMission() carries a session from the mine, the map or the mission list into a fight, and
 * the small static readers give the tickets, hard currency, chests and offered missions to compare
 * before and after. The four tests cover a win, a defeat, quitting through the question, and a
 * monster template that cannot be loaded. Snapshots have to be taken before the fight, because a
 * win changes both the balances and the list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/observable/CVRange.h"
#include "game/modes/bounty/BountyCombatController.h"
#include "game/modes/bounty/BountyCombatInitializationState.h"
#include "game/modes/bounty/BountyMissionController.h"
#include "game/modes/bounty/BountyMonsterControllerPool.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/screens/chest/ChestController.h"
#include "game/shell/data/rows/BountyMissionInfo.h"
#include "game/shell/flow/DevStateMachine.h"
#include "platform/Engine.h"
#include "tests/app/SampleMinePlay.h"

namespace {

using namespace Brask::Quarvel;
using ::testing::HasSubstr;
using ::testing::Not;

// A session on the build's assets and the sample save "mine", whose offered
// missions are the first easy and normal ones and the hard boss, started up
// to the mine.
class BountyPlayTest : public ::testing::Test, protected AppTest::SampleMinePlay {
protected:
    BountyPlayTest() : SampleMinePlay("bounty-play", "wait 5") {}

    // The map, the bounty door, then card `card`'s start with the towers
    // picked; the loading and the start animation played out.
    std::string startMission(std::int32_t card) {
        // Skips the way in when the mission list is already open, as it is for tests that looked
        // at the list first. Other tests call this straight from the mine.
        if (DevStateMachine::instance().currentState() != TzState::Quarvel_BountyMission) {
            (void)played("tap map");
            (void)played("tap bountyMissionBtn");
        }
        // Cards count from 1 in the order of offered(), so card 3 is offered()[2]. The check is an
        // EXPECT because ASSERT macros need a function returning void, so a failure here is
        // recorded and the taps still go on.
        EXPECT_THAT(played(fmt::format("tap start_btn#{}", card)), HasSubstr("popup: select_tower_popup_panel\n"));
        (void)played("tap autoPickBtn");
        (void)played("tap battleBtn");
        // The text returned is whatever screen stands after the wait. That is the mission list
        // with a popup when loading failed, so callers check the state themselves.
        return played("wait 3");
    }
    // Every received-items entry confirmed; what the last tap shows.
    std::string confirmReceived() {
        // Stays empty when the popup is not enabled on entry, which then fails a caller looking
        // for a screen state. The limit of 8 turns ends the loop even if the popup never closes.
        std::string shown;
        for (int i = 0; i < 8 && ConfirmReceiveInventoryPopupUIPanel::instance()->enabled(); ++i)
            shown = played("tap confirmButton");
        return shown;
    }

    static UserProfileController& profile() { return UserProfileController::instance(); }
    static std::int32_t tickets() { return profile().getDailyLimitRemaining(DailyLimitType::BountyMission_tickets); }
    static mpz_class hard() { return profile().getCurrencyMoney(CurrencyType::Hard); }
    static std::int32_t chests() { return ChestController::instance().chestSeq()->count(); }
    // Copies the records out, so a list taken before a fight can be compared with the live one
    // after it.
    static std::vector<BountyMissionRecord> offered() {
        std::vector<BountyMissionRecord> records;
        for (const auto& record :
             LumEngine::observable::Observable::asEnumerable(*BountyMissionController::instance().BountyMissionItemInfoCollection()))
            records.push_back(record);
        return records;
    }
    // A record names its mission by difficulty and position in that difficulty's list, and the
    // details come from the mission table. The reference points into a table row, so do not hold
    // it across a refill of the table.
    static const BountyMissionItemInfo& missionOf(const BountyMissionRecord& record) {
        return BountyMissionInfoManager::instance()->get(record.difficulty)->list.at(static_cast<std::size_t>(record.index));
    }
    // Counts the open copies of the combat scene. A second fight that left the first one's scene
    // loaded would give 2 instead of 1.
    static std::int32_t sceneLoads() {
        const auto open = Platform::Engine::current().scenes().loadedScenes();
        return static_cast<std::int32_t>(std::count(open.begin(), open.end(), BountyCombatInitializationState::kSceneName));
    }

};

TEST_F(BountyPlayTest, AnEasyMissionIsWonPaidOnceAndTheListReRolledThenASecondOfTheSameTemplateLoadsOnlyItsArt) {
    (void)played("tap map");
    const std::string screen = played("tap bountyMissionBtn");
    EXPECT_THAT(screen, HasSubstr("state: Quarvel_BountyMission\n"));
    EXPECT_THAT(screen, HasSubstr("panel: bounty_mission_panel\n"));
    EXPECT_THAT(screen, HasSubstr("  text: tickets: \"tickets 5/5\"\n"));
    const auto before = offered();
    ASSERT_EQ(before.size(), 3u);
    ASSERT_EQ(before[0].difficulty, BountyMissionDifficulty::easy);
    const mpz_class hardBefore = hard();
    const std::int32_t chestsBefore = chests();
    // The callback writes to this counter by reference, so it is declared before the registration:
    // locals are destroyed in reverse order, and the counter outlives the handle. Registering
    // before the fight lets the updates made by the win be counted.
    std::int32_t rerolled = 0;
    const auto rerolls = BountyMissionController::instance().BountyMissionItemInfoCollection()->onUpdated().register_(
        [&rerolled](std::int32_t, const BountyMissionRecord&, const BountyMissionRecord&) { ++rerolled; });

    const std::string fighting = startMission(1);
    EXPECT_THAT(fighting, HasSubstr("state: Quarvel_BountyCombat\n"));
    EXPECT_THAT(fighting, HasSubstr("panel: bounty_mission_combat_panel\n"));
    EXPECT_THAT(fighting, HasSubstr("bounty: spawned "));
    // The ticket goes when the mission starts, from 5 to 4, before the outcome is known.
    EXPECT_EQ(tickets(), 4);
    EXPECT_EQ(sceneLoads(), 1);

    const std::string won = played("wait 120");
    EXPECT_THAT(won, HasSubstr("  text: ani_victory: "));
    EXPECT_THAT(won, HasSubstr("  button: closeButton\n"));
    // Paid once: Hard 20 and a normal chest, each a received-items entry.
    EXPECT_EQ(hard(), hardBefore + 20);
    EXPECT_EQ(chests(), chestsBefore + 1);
    // Both entries still wait for confirmation although the balances have already risen. The popup
    // therefore only shows what was paid, and the second check of the hard currency below makes
    // sure that confirming does not pay it again.
    EXPECT_EQ(ConfirmReceiveInventoryPopupUIPanel::instance()->queued(), 2u);
    // Every card re-rolled, once.
    EXPECT_EQ(rerolled, 3);

    EXPECT_THAT(played("tap closeButton"), HasSubstr("popup: confirmation_receive_inventory_popup_panel\n"));
    EXPECT_THAT(confirmReceived(), HasSubstr("state: Quarvel_WorldMap\n"));
    EXPECT_EQ(hard(), hardBefore + 20);

    // A mission of a template played already: only the map's art loads.
    (void)played("tap bountyMissionBtn");
    const auto now = offered();
    // Zero means no match, since cards count from 1. The loop stops at the first mission whose
    // template is already loaded: a match at index 1 gives card 2.
    std::int32_t card = 0;
    for (std::size_t i = 0; i < now.size() && card == 0; ++i)
        if (BountyMonsterControllerPool::instance().isAssetLoaded(missionOf(now[i]).templateName))
            card = static_cast<std::int32_t>(i) + 1;
    // The new list need not hold a mission with a loaded template, and then there is nothing to
    // compare, so the test is skipped, not failed. The skip also leaves out the log check at the
    // end.
    if (card == 0) GTEST_SKIP() << "no offered mission shares the first one's template";
    EXPECT_THAT(startMission(card), HasSubstr("state: Quarvel_BountyCombat\n"));
    EXPECT_EQ(BountyCombatInitializationState::instance()->futures().size(), 3u);
    EXPECT_EQ(sceneLoads(), 1);
    EXPECT_THAT(all, Not(HasSubstr("log: ")));
}

TEST_F(BountyPlayTest, TheHardBossIsLostOnceWithNothingGrantedAndTheTicketSpent) {
    const mpz_class hardBefore = hard();
    const std::int32_t chestsBefore = chests();
    const auto before = offered();
    // Index 2 is the card that startMission(3) starts. The defeat expected below depends on its
    // being the boss, so the test stops here if it is not.
    ASSERT_EQ(missionOf(before.at(2)).enemyType, EnemyType::boss);
    (void)startMission(3);

    const std::string lost = played("wait 120");
    EXPECT_THAT(lost, HasSubstr("  text: ani_defeat: "));
    EXPECT_THAT(lost, Not(HasSubstr("ani_victory")));
    EXPECT_EQ(BountyCombatController::instance()->resultSeq()->content(), BountyCombatResult::defeat);
    EXPECT_EQ(hard(), hardBefore);
    EXPECT_EQ(chests(), chestsBefore);
    EXPECT_EQ(ConfirmReceiveInventoryPopupUIPanel::instance()->queued(), 0u);
    // A defeat leaves the offered list as it was, whereas a win replaces all three cards.
    EXPECT_EQ(offered(), before);

    EXPECT_THAT(played("tap closeButton"), HasSubstr("state: Quarvel_WorldMap\n"));
    EXPECT_EQ(tickets(), 4);
    EXPECT_THAT(all, Not(HasSubstr("log: ")));
}

TEST_F(BountyPlayTest, TheQuitQuestionPausesTheLaneCancelResumesAndConfirmLeaves) {
    (void)startMission(1);
    (void)played("wait 5");
    // The cancel button of the fight only asks. The fight stays on the screen, marked as paused,
    // until the popup is answered.
    const std::string asked = played("tap cancel");
    EXPECT_THAT(asked, HasSubstr("popup: confirmation_popup_panel\n"));
    EXPECT_THAT(asked, HasSubstr(", paused\n"));

    const std::string resumed = played("tap cancelButton");
    EXPECT_THAT(resumed, HasSubstr("state: Quarvel_BountyCombat\n"));
    EXPECT_THAT(resumed, Not(HasSubstr(", paused")));
    EXPECT_THAT(resumed, Not(HasSubstr("popup: ")));

    (void)played("tap cancel");
    const std::string left = played("tap confirmButton");
    EXPECT_THAT(left, HasSubstr("state: Quarvel_WorldMap\n"));
    // The fight's own status line has gone along with its screen. Leaving this way does not return
    // the ticket, as the count of 4 below shows.
    EXPECT_THAT(left, Not(HasSubstr("bounty: ")));
    EXPECT_EQ(tickets(), 4);
    EXPECT_THAT(all, Not(HasSubstr("log: ")));
}

TEST_F(BountyPlayTest, AMonsterTemplateThatFailsToLoadTellsThePlayerAndGivesTheTicketBack) {
    // The easy missions name a template the bundles do not hold.
    auto& table = *BountyMissionInfoManager::instance();
    // The table takes pointers to const rows, so the change is made on copies. They have to be
    // taken before initialize(), after which the table is filled again from them.
    std::vector<BountyMissionInfo> rows;
    for (const auto& row : table.allValues()) rows.push_back(*row);
    for (auto& mission : rows.front().list) mission.templateName = "bounty_monster_missing";
    table.initialize();
    for (auto& row : rows) table.add(std::make_shared<const BountyMissionInfo>(std::move(row)));
    (void)played("tap map");
    (void)played("tap bountyMissionBtn");
    // Draws the offered list again from the changed table, so that card 1 names the missing
    // template before it is started.
    BountyMissionController::instance().refreshBountyMissionList();

    const std::string failed = startMission(1);
    EXPECT_THAT(failed, HasSubstr("state: Quarvel_BountyMission\n"));
    EXPECT_THAT(failed, HasSubstr("popup: confirmation_popup_panel\n"));
    EXPECT_THAT(failed, Not(HasSubstr("popup: loading_popup_panel")));
    EXPECT_THAT(failed, Not(HasSubstr("popup: select_tower_popup_panel")));
    // The count is back at its full 5. The player stands on the mission list with a single popup
    // to confirm, and neither the loading popup nor the tower picker is left behind it.
    EXPECT_EQ(tickets(), 5);
    EXPECT_THAT(played("tap confirmButton"), Not(HasSubstr("popup: ")));
}

}  // namespace
