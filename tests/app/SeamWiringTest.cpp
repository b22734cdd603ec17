/*
 * Starts a PlaySession and checks that it replaces the default callables held by the game's seam
 * objects and by the rating popup's hooks. A table of named checks reads the live singletons at
 * the moment each check is called, so the same table serves a process with a running session,
 * where each must report installed, and one without, where none may. The comparison looks at the
 * type of the stored callable and never calls it. Because the seams live in singletons, the
 * fixture resets them before and after each test; otherwise a session in one test would decide the
 * result of the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <fmt/format.h>

#include "app/PlaySession.h"
#include "game/mine/adjusted/AdjustedInputs.h"
#include "game/mine/root/GameForMine.h"
#include "game/modes/invasion/InvasionBackend.h"
#include "game/modes/invasion/InvasionShopViewMaker.h"
#include "game/profile/ProfileNeighbours.h"
#include "game/profile/inventory/InventoryNeighbours.h"
#include "game/profile/options/ConfirmRatingPopupUIPanel.h"
#include "game/profile/received/ReceivedItemsNeighbours.h"
#include "game/screens/GameForScreens.h"
#include "game/screens/bars/TopBarPopups.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/popup/GameForPopups.h"
#include "game/shell/startup/StartupSteps.h"
#include "tests/app/SessionSingletons.h"
#include "tests/app/WithoutTutorial.h"

namespace {

namespace fs = std::filesystem;
using namespace Brask::Quarvel;

// One seam of the game: whether the running program installed it.
struct Seam {
    // Written by hand beside the getter and used only in failure messages, so it has to name the
    // same field the getter returns or a failure points to the wrong seam.
    std::string name;
    // Looks at the singleton when called, not when the table is built, so the answer changes once
    // a session has started in between.
    std::function<bool()> installed;
};

// A seam is installed once it holds another kind of callable than a freshly
// made seams object (empty, or a table's own lambda).
template <class Seams, class Get>
Seam seam(std::string name, Get get) {
    // The getter is captured by copy because the returned check outlives this call and its
    // parameter.
    return {std::move(name), [get] {
                // The baseline is made anew for each check and is separate from the singleton, so
                // nothing a session installs can reach it.
                const Seams fresh{};
                // An empty std::function reports typeid(void), so a field that starts empty counts
                // as installed as soon as it holds a lambda. A field whose default is a lambda in
                // its own initializer has the same closure type in both objects, so the two
                // compare equal until something else is assigned. Only the type counts: a new
                // callable of the default's own type, such as another function pointer with the
                // same signature, still reads as not installed. The getters return auto& so the
                // callables are read in place and not copied.
                return get(Seams::instance()).target_type() != get(fresh).target_type();
            }};
}

// Every seam of the game.
std::vector<Seam> allSeams() {
    using L = GameForShell;
    using M = GameForMine;
    using P = GameForPopups;
    using S = StartupSteps;
    // The tests visit just what is listed here, so a new seam field is checked only once it has an
    // entry. The template argument picks the singleton to read and must be written out, since it
    // cannot be deduced from the getter. When an entry is copied for another field, both the name
    // and the getter have to change: with the old getter left in, the old field would be tested
    // twice and the new one not at all. The order affects only the order of failure messages.
    return {
        seam<L>("GameForShell.saveLocal", [](const L& s) -> auto& { return s.saveLocal; }),
        seam<L>("GameForShell.save", [](const L& s) -> auto& { return s.save; }),
        seam<L>("GameForShell.pauseAutoSave", [](const L& s) -> auto& { return s.pauseAutoSave; }),
        seam<L>("GameForShell.terminateAutoSave", [](const L& s) -> auto& { return s.terminateAutoSave; }),
        seam<L>("GameForShell.resetAutoSaveTimer", [](const L& s) -> auto& { return s.resetAutoSaveTimer; }),
        seam<L>("GameForShell.cloudSavePref", [](const L& s) -> auto& { return s.cloudSavePref; }),
        seam<L>("GameForShell.setCloudSavePref", [](const L& s) -> auto& { return s.setCloudSavePref; }),
        seam<L>("GameForShell.clearSaveQueue", [](const L& s) -> auto& { return s.clearSaveQueue; }),
        seam<L>("GameForShell.resetLocalData", [](const L& s) -> auto& { return s.resetLocalData; }),
        seam<L>("GameForShell.loadFromLocalData", [](const L& s) -> auto& { return s.loadFromLocalData; }),
        seam<L>("GameForShell.currentMapId", [](const L& s) -> auto& { return s.currentMapId; }),
        seam<L>("GameForShell.clearMine", [](const L& s) -> auto& { return s.clearMine; }),
        seam<L>("GameForShell.setMainCameraActive", [](const L& s) -> auto& { return s.setMainCameraActive; }),
        seam<L>("GameForShell.setWorldLastCollected", [](const L& s) -> auto& { return s.setWorldLastCollected; }),
        seam<L>("GameForShell.terminateIdleCash", [](const L& s) -> auto& { return s.terminateIdleCash; }),
        seam<L>("GameForShell.watchTotalIdleCash", [](const L& s) -> auto& { return s.watchTotalIdleCash; }),
        seam<L>("GameForShell.watchSoftCurrency", [](const L& s) -> auto& { return s.watchSoftCurrency; }),
        seam<L>("GameForShell.synchronizeServerTime", [](const L& s) -> auto& { return s.synchronizeServerTime; }),
        seam<L>("GameForShell.checkNewSession", [](const L& s) -> auto& { return s.checkNewSession; }),
        seam<L>("GameForShell.cancelInvasionDamage", [](const L& s) -> auto& { return s.cancelInvasionDamage; }),
        seam<L>("GameForShell.restartInvasionDamage", [](const L& s) -> auto& { return s.restartInvasionDamage; }),
        seam<L>("GameForShell.scheduleOfflineNotification",
                [](const L& s) -> auto& { return s.scheduleOfflineNotification; }),
        seam<L>("GameForShell.cancelAllNotifications", [](const L& s) -> auto& { return s.cancelAllNotifications; }),
        seam<L>("GameForShell.purchaseInProgress", [](const L& s) -> auto& { return s.purchaseInProgress; }),
        seam<L>("GameForShell.tutorialActive", [](const L& s) -> auto& { return s.tutorialActive; }),
        seam<L>("GameForShell.tutorialStepId", [](const L& s) -> auto& { return s.tutorialStepId; }),
        seam<L>("GameForShell.forceTutorialCleanUp", [](const L& s) -> auto& { return s.forceTutorialCleanUp; }),
        seam<L>("GameForShell.showMenuBars", [](const L& s) -> auto& { return s.showMenuBars; }),

        seam<P>("GameForPopups.saveLocal", [](const P& s) -> auto& { return s.saveLocal; }),
        seam<P>("GameForPopups.watchCollection", [](const P& s) -> auto& { return s.watchCollection; }),
        seam<P>("GameForPopups.requestAdBoost", [](const P& s) -> auto& { return s.requestAdBoost; }),
        seam<P>("GameForPopups.giveAdBoost", [](const P& s) -> auto& { return s.giveAdBoost; }),

        seam<ProfileNeighbours>("ProfileNeighbours.ownedWeapons",
                                [](const ProfileNeighbours& s) -> auto& { return s.ownedWeapons; }),
        seam<ProfileNeighbours>("ProfileNeighbours.allWorldIdleCashRate",
                                [](const ProfileNeighbours& s) -> auto& { return s.allWorldIdleCashRate; }),
        seam<ProfileNeighbours>("ProfileNeighbours.idleCashOfWorld",
                                [](const ProfileNeighbours& s) -> auto& { return s.idleCashOfWorld; }),
        seam<ProfileNeighbours>("ProfileNeighbours.sumIdleCash",
                                [](const ProfileNeighbours& s) -> auto& { return s.sumIdleCash; }),
        seam<ProfileNeighbours>("ProfileNeighbours.spawnExpedition",
                                [](const ProfileNeighbours& s) -> auto& { return s.spawnExpedition; }),

        seam<InventoryNeighbours>("InventoryNeighbours.addChest",
                                  [](const InventoryNeighbours& s) -> auto& { return s.addChest; }),
        seam<InventoryNeighbours>("InventoryNeighbours.preloadTower",
                                  [](const InventoryNeighbours& s) -> auto& { return s.preloadTower; }),
        seam<InventoryNeighbours>("InventoryNeighbours.invasionRegionTowers",
                                  [](const InventoryNeighbours& s) -> auto& { return s.invasionRegionTowers; }),

        seam<ReceivedItemsNeighbours>("ReceivedItemsNeighbours.useItem",
                                      [](const ReceivedItemsNeighbours& s) -> auto& { return s.useItem; }),
        seam<ReceivedItemsNeighbours>("ReceivedItemsNeighbours.calculateInstantCash",
                                      [](const ReceivedItemsNeighbours& s) -> auto& { return s.calculateInstantCash; }),

        seam<InvasionBackend>("InvasionBackend.getInvasionData",
                            [](const InvasionBackend& s) -> auto& { return s.getInvasionData; }),
        seam<InvasionBackend>("InvasionBackend.getTitleData", [](const InvasionBackend& s) -> auto& { return s.getTitleData; }),
        seam<InvasionBackend>("InvasionBackend.submitScore", [](const InvasionBackend& s) -> auto& { return s.submitScore; }),
        seam<InvasionBackend>("InvasionBackend.getLeaderboardPopulations",
                            [](const InvasionBackend& s) -> auto& { return s.getLeaderboardPopulations; }),
        seam<InvasionBackend>("InvasionBackend.getPlayerRanking",
                            [](const InvasionBackend& s) -> auto& { return s.getPlayerRanking; }),
        seam<InvasionBackend>("InvasionBackend.updateUserName",
                            [](const InvasionBackend& s) -> auto& { return s.updateUserName; }),
        seam<InvasionShopViewMaker>("InvasionShopViewMaker.makeItemView",
                                [](const InvasionShopViewMaker& s) -> auto& { return s.makeItemView; }),

        seam<M>("GameForMine.nextDropIsTV", [](const M& s) -> auto& { return s.nextDropIsTV; }),
        seam<M>("GameForMine.monsterDropedTV", [](const M& s) -> auto& { return s.monsterDropedTV; }),
        seam<M>("GameForMine.startGachaTicketFlyIn", [](const M& s) -> auto& { return s.startGachaTicketFlyIn; }),
        seam<M>("GameForMine.tutorialControllerExists", [](const M& s) -> auto& { return s.tutorialControllerExists; }),
        seam<M>("GameForMine.startTutorialController", [](const M& s) -> auto& { return s.startTutorialController; }),
        seam<M>("GameForMine.tutorialAtIntroMovie", [](const M& s) -> auto& { return s.tutorialAtIntroMovie; }),
        seam<M>("GameForMine.inquirePackage", [](const M& s) -> auto& { return s.inquirePackage; }),

        seam<S>("StartupSteps.loadLocalUIs", [](const S& s) -> auto& { return s.loadLocalUIs; }),
        seam<S>("StartupSteps.loadTables", [](const S& s) -> auto& { return s.loadTables; }),
        seam<S>("StartupSteps.initManifest", [](const S& s) -> auto& { return s.initManifest; }),
        seam<S>("StartupSteps.initBundles", [](const S& s) -> auto& { return s.initBundles; }),
        seam<S>("StartupSteps.loadAtlases", [](const S& s) -> auto& { return s.loadAtlases; }),
        seam<S>("StartupSteps.loadPanels", [](const S& s) -> auto& { return s.loadPanels; }),
        seam<S>("StartupSteps.loadBattleScene", [](const S& s) -> auto& { return s.loadBattleScene; }),
        seam<S>("StartupSteps.loadTutorialPanel", [](const S& s) -> auto& { return s.loadTutorialPanel; }),
        seam<S>("StartupSteps.loadSoundBanks", [](const S& s) -> auto& { return s.loadSoundBanks; }),
        seam<S>("StartupSteps.initCommunity", [](const S& s) -> auto& { return s.initCommunity; }),
        seam<S>("StartupSteps.fetchReferralCount", [](const S& s) -> auto& { return s.fetchReferralCount; }),
        seam<S>("StartupSteps.checkCloudSave", [](const S& s) -> auto& { return s.checkCloudSave; }),
        seam<S>("StartupSteps.lastWatchedTutorial", [](const S& s) -> auto& { return s.lastWatchedTutorial; }),
        seam<S>("StartupSteps.tutorialControllerExists",
                [](const S& s) -> auto& { return s.tutorialControllerExists; }),
        seam<S>("StartupSteps.startAutoSave", [](const S& s) -> auto& { return s.startAutoSave; }),

        seam<GameForScreens>("GameForScreens.showTVPopup", [](const GameForScreens& s) -> auto& { return s.showTVPopup; }),
        seam<GameForScreens>("GameForScreens.tvRecord", [](const GameForScreens& s) -> auto& { return s.tvRecord; }),
        seam<GameForScreens>("GameForScreens.watchTV", [](const GameForScreens& s) -> auto& { return s.watchTV; }),
        seam<GameForScreens>("GameForScreens.resetTV", [](const GameForScreens& s) -> auto& { return s.resetTV; }),
        seam<GameForScreens>("GameForScreens.standardDailyRewardAvailable",
                          [](const GameForScreens& s) -> auto& { return s.standardDailyRewardAvailable; }),
        seam<GameForScreens>("GameForScreens.watchStandardDailyReward",
                          [](const GameForScreens& s) -> auto& { return s.watchStandardDailyReward; }),
        seam<GameForScreens>("GameForScreens.showAchievementPopup",
                          [](const GameForScreens& s) -> auto& { return s.showAchievementPopup; }),
        seam<GameForScreens>("GameForScreens.requestAdPopup",
                          [](const GameForScreens& s) -> auto& { return s.requestAdPopup; }),
        seam<GameForScreens>("GameForScreens.refreshInvasionData",
                          [](const GameForScreens& s) -> auto& { return s.refreshInvasionData; }),
        seam<TopBarPopups>("TopBarPopups.showReferralPopup",
                          [](const TopBarPopups& s) -> auto& { return s.showReferralPopup; }),
        seam<TopBarPopups>("TopBarPopups.showSubscriptionOverview",
                          [](const TopBarPopups& s) -> auto& { return s.showSubscriptionOverview; }),

        seam<AdjustedInputs>("AdjustedInputs.referralMultiplier",
                             [](const AdjustedInputs& s) -> auto& { return s.referralMultiplier; }),
    };
}

// The session is not started by the fixture: session_ stays empty until a test emplaces it, so a
// test can look at the defaults first, or run without a session altogether.
class SeamWiringTest : public ::testing::Test {
protected:
    SeamWiringTest() {
        // Callables installed by an earlier test in this process would otherwise still be in the
        // singletons, and a seam the session failed to install would pass as installed.
        AppTest::resetSessionSingletons();
        // The process id keeps test programs running side by side apart. Tests within one process
        // share this name and use the folder one after another.
        root_ = fs::temp_directory_path() / fmt::format("seam-wiring-{}", ::getpid());
        // Clears what an earlier process with the same id may have left, so the session does not
        // load an old save. A folder that does not exist is no error here.
        fs::remove_all(root_);
    }
    ~SeamWiringTest() override {
        // The session ends first, while its folder and the singletons are still as it left them.
        // Left to the member's own destruction, it would end after this body, when both have
        // already been cleared.
        session_.reset();
        AppTest::resetSessionSingletons();
        fs::remove_all(root_);
    }

    fs::path root_;
    std::optional<Tolvenar::PlaySession> session_;
};

TEST_F(SeamWiringTest, TheProgramInstallsEverySeam) {
    // The data and cloud folders both lie under root_, so removing that one folder clears
    // everything stored in them.
    session_.emplace(AppTest::withoutTutorial({root_ / "data", TOLVENAR_ASSETS, root_ / "cloud"}));
    // Running up to the mine lets seams that are installed during startup count as well as those
    // set by the constructor. The check is not fatal, so the loop below still names the missing
    // seams when the session stops short of the mine.
    EXPECT_THAT(session_->execute("wait 10"), ::testing::HasSubstr("state: Quarvel_Battle\n"));
    // A failure does not end the loop, so one run names each seam that was left out.
    for (const Seam& each : allSeams()) EXPECT_TRUE(each.installed()) << each.name << " is left uninstalled";
}

// The rating popup's hooks belong to a panel and not to a seams object with an instance() of its
// own, so `seam` cannot make entries for them. The same type comparison is done here through
// pointers to members.
TEST_F(SeamWiringTest, TheRatingPopupKeepsItsAnswersInTheMiscRecord) {
    using Hooks = ConfirmRatingPopupUIPanel::Hooks;
    const Hooks fresh;
    // The parameter is auto so that hooks of different signatures fit one helper. The panel's
    // hooks are read again on each call, which lets the same helper serve before and after the
    // session starts.
    const auto installed = [&fresh](auto member) {
        return (ConfirmRatingPopupUIPanel::instance()->hooks().*member).target_type() != (fresh.*member).target_type();
    };
    // Shows that the hook is at its default beforehand, so the checks below can be credited to
    // this session. It fails if hooks from an earlier session are still in the panel.
    EXPECT_FALSE(installed(&Hooks::canShowRatingPopup));
    session_.emplace(AppTest::withoutTutorial({root_ / "data", TOLVENAR_ASSETS, root_ / "cloud"}));
    // No command has been run yet, so the hooks must be in place by the time the session's
    // constructor returns. Moving their installation to a later startup step would fail here.
    EXPECT_TRUE(installed(&Hooks::canShowRatingPopup));
    EXPECT_TRUE(installed(&Hooks::lastDailyRewardIndex));
    EXPECT_TRUE(installed(&Hooks::setLastShowRatingPopupDailyRewardIdx));
    EXPECT_TRUE(installed(&Hooks::setHasShowRatingPopup));
}

// No session is started, so this relies on the fixture's reset alone. The layers' resets leave
// idle answers in their seams, and such an answer has another type than the default and would read
// as installed. That is why resetSessionSingletons has to reset the seam objects after the layers,
// and why changing that order shows up here.
TEST_F(SeamWiringTest, EachSeamIsFoundAtItsDefaultInAFreshProgram) {
    // Without this the test above could pass on a check that sees every seam installed.
    for (const Seam& each : allSeams()) EXPECT_FALSE(each.installed()) << each.name;
}

}  // namespace
