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
#include "game/mine/root/MineSeams.h"
#include "game/modes/invasion/InvasionSeams.h"
#include "game/modes/invasion/InvasionShopSeams.h"
#include "game/profile/ProfileNeighbours.h"
#include "game/profile/cloud/CloudPopups.h"
#include "game/profile/inventory/InventoryNeighbours.h"
#include "game/profile/options/ConfirmRatingPopupUIPanel.h"
#include "game/profile/received/ReceivedItemsNeighbours.h"
#include "game/screens/ScreenSeams.h"
#include "game/screens/bars/TopBarSeams.h"
#include "game/shell/flow/LaterParts.h"
#include "game/shell/popup/PopupSeams.h"
#include "game/shell/startup/StartupSteps.h"
#include "tests/app/SessionSingletons.h"
#include "tests/app/WithoutTutorial.h"

namespace {

namespace fs = std::filesystem;
using namespace Brask::Quarvel;

// One seam of the game: whether the running program replaced its default
// and, for a seam whose callee is still to come, what it answers until then.
struct Seam {
    std::string name;
    std::function<bool()> installed;
    std::string pendingAnswer;
};

// A seam is at its default while it holds the same kind of callable as a
// freshly made seams object: every default is its own lambda.
template <class Seams, class Get>
Seam seam(std::string name, Get get, std::string pendingAnswer = {}) {
    return {std::move(name),
            [get] {
                const Seams fresh{};
                return get(Seams::instance()).target_type() != get(fresh).target_type();
            },
            std::move(pendingAnswer)};
}

// Every seam, and the ones standing for parts still to come, with their answer.
// (StartupSteps.localize is none: its default reads the text table itself.)
std::vector<Seam> allSeams() {
    using L = LaterParts;
    using M = MineSeams;
    using P = PopupSeams;
    using S = StartupSteps;
    return {
        seam<L>("LaterParts.saveLocal", [](const L& s) -> auto& { return s.saveLocal; }),
        seam<L>("LaterParts.save", [](const L& s) -> auto& { return s.save; }),
        seam<L>("LaterParts.pauseAutoSave", [](const L& s) -> auto& { return s.pauseAutoSave; }),
        seam<L>("LaterParts.terminateAutoSave", [](const L& s) -> auto& { return s.terminateAutoSave; }),
        seam<L>("LaterParts.resetAutoSaveTimer", [](const L& s) -> auto& { return s.resetAutoSaveTimer; }),
        seam<L>("LaterParts.cloudSavePref", [](const L& s) -> auto& { return s.cloudSavePref; }),
        seam<L>("LaterParts.setCloudSavePref", [](const L& s) -> auto& { return s.setCloudSavePref; }),
        seam<L>("LaterParts.clearSaveQueue", [](const L& s) -> auto& { return s.clearSaveQueue; }),
        seam<L>("LaterParts.resetLocalData", [](const L& s) -> auto& { return s.resetLocalData; }),
        seam<L>("LaterParts.loadFromLocalData", [](const L& s) -> auto& { return s.loadFromLocalData; }),
        seam<L>("LaterParts.currentMapId", [](const L& s) -> auto& { return s.currentMapId; }),
        seam<L>("LaterParts.clearMine", [](const L& s) -> auto& { return s.clearMine; }),
        seam<L>("LaterParts.setMainCameraActive", [](const L& s) -> auto& { return s.setMainCameraActive; }),
        seam<L>("LaterParts.setWorldLastCollected", [](const L& s) -> auto& { return s.setWorldLastCollected; }),
        seam<L>("LaterParts.terminateIdleCash", [](const L& s) -> auto& { return s.terminateIdleCash; }),
        seam<L>("LaterParts.watchTotalIdleCash", [](const L& s) -> auto& { return s.watchTotalIdleCash; }),
        seam<L>("LaterParts.watchSoftCurrency", [](const L& s) -> auto& { return s.watchSoftCurrency; }),
        seam<L>("LaterParts.synchronizeServerTime", [](const L& s) -> auto& { return s.synchronizeServerTime; }),
        seam<L>("LaterParts.checkNewSession", [](const L& s) -> auto& { return s.checkNewSession; }),
        seam<L>("LaterParts.cancelInvasionDamage", [](const L& s) -> auto& { return s.cancelInvasionDamage; }),
        seam<L>("LaterParts.restartInvasionDamage", [](const L& s) -> auto& { return s.restartInvasionDamage; }),
        seam<L>("LaterParts.scheduleOfflineNotification",
                [](const L& s) -> auto& { return s.scheduleOfflineNotification; }),
        seam<L>("LaterParts.cancelAllNotifications", [](const L& s) -> auto& { return s.cancelAllNotifications; }),
        seam<L>("LaterParts.adPause", [](const L& s) -> auto& { return s.adPause; }),
        seam<L>("LaterParts.purchaseInProgress", [](const L& s) -> auto& { return s.purchaseInProgress; }),
        seam<L>("LaterParts.tutorialActive", [](const L& s) -> auto& { return s.tutorialActive; }),
        seam<L>("LaterParts.tutorialStepId", [](const L& s) -> auto& { return s.tutorialStepId; }),
        seam<L>("LaterParts.forceTutorialCleanUp", [](const L& s) -> auto& { return s.forceTutorialCleanUp; }),
        seam<L>("LaterParts.showMenuBars", [](const L& s) -> auto& { return s.showMenuBars; }),
        seam<L>("LaterParts.showLoadingPanel", [](const L& s) -> auto& { return s.showLoadingPanel; }),
        seam<L>("LaterParts.showWaitPopup", [](const L& s) -> auto& { return s.showWaitPopup; }),
        seam<L>("LaterParts.hideWaitPopup", [](const L& s) -> auto& { return s.hideWaitPopup; }),

        seam<P>("PopupSeams.saveLocal", [](const P& s) -> auto& { return s.saveLocal; }),
        seam<P>("PopupSeams.watchCollection", [](const P& s) -> auto& { return s.watchCollection; }),
        seam<P>("PopupSeams.requestAdBoost", [](const P& s) -> auto& { return s.requestAdBoost; }),
        seam<P>("PopupSeams.giveAdBoost", [](const P& s) -> auto& { return s.giveAdBoost; }),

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

        seam<InventoryNeighbours>("InventoryNeighbours.enqueueReceivedItem",
                                  [](const InventoryNeighbours& s) -> auto& { return s.enqueueReceivedItem; }),
        seam<InventoryNeighbours>("InventoryNeighbours.addChest",
                                  [](const InventoryNeighbours& s) -> auto& { return s.addChest; }),
        seam<InventoryNeighbours>("InventoryNeighbours.activateNotifier",
                                  [](const InventoryNeighbours& s) -> auto& { return s.activateNotifier; }),
        seam<InventoryNeighbours>("InventoryNeighbours.preloadTower",
                                  [](const InventoryNeighbours& s) -> auto& { return s.preloadTower; }),
        seam<InventoryNeighbours>("InventoryNeighbours.invasionRegionTowers",
                                  [](const InventoryNeighbours& s) -> auto& { return s.invasionRegionTowers; }),

        seam<ReceivedItemsNeighbours>("ReceivedItemsNeighbours.useItem",
                                      [](const ReceivedItemsNeighbours& s) -> auto& { return s.useItem; }),
        seam<ReceivedItemsNeighbours>("ReceivedItemsNeighbours.calculateInstantCash",
                                      [](const ReceivedItemsNeighbours& s) -> auto& { return s.calculateInstantCash; }),

        seam<InvasionSeams>("InvasionSeams.getInvasionData",
                            [](const InvasionSeams& s) -> auto& { return s.getInvasionData; }),
        seam<InvasionSeams>("InvasionSeams.getTitleData", [](const InvasionSeams& s) -> auto& { return s.getTitleData; }),
        seam<InvasionSeams>("InvasionSeams.submitScore", [](const InvasionSeams& s) -> auto& { return s.submitScore; }),
        seam<InvasionSeams>("InvasionSeams.getLeaderboardPopulations",
                            [](const InvasionSeams& s) -> auto& { return s.getLeaderboardPopulations; }),
        seam<InvasionSeams>("InvasionSeams.getPlayerRanking",
                            [](const InvasionSeams& s) -> auto& { return s.getPlayerRanking; }),
        seam<InvasionSeams>("InvasionSeams.updateUserName",
                            [](const InvasionSeams& s) -> auto& { return s.updateUserName; }),
        seam<InvasionShopSeams>("InvasionShopSeams.makeItemView",
                                [](const InvasionShopSeams& s) -> auto& { return s.makeItemView; }),

        seam<M>("MineSeams.worldMap.initialize", [](const M& s) -> auto& { return s.worldMap.initialize; }),
        seam<M>("MineSeams.worldMap.start", [](const M& s) -> auto& { return s.worldMap.start; }),
        seam<M>("MineSeams.worldMap.clear", [](const M& s) -> auto& { return s.worldMap.clear; }),
        seam<M>("MineSeams.bank.initialize", [](const M& s) -> auto& { return s.bank.initialize; }),
        seam<M>("MineSeams.bank.start", [](const M& s) -> auto& { return s.bank.start; }),
        seam<M>("MineSeams.bank.clear", [](const M& s) -> auto& { return s.bank.clear; }),
        seam<M>("MineSeams.warehouse.initialize", [](const M& s) -> auto& { return s.warehouse.initialize; }),
        seam<M>("MineSeams.warehouse.start", [](const M& s) -> auto& { return s.warehouse.start; }),
        seam<M>("MineSeams.warehouse.clear", [](const M& s) -> auto& { return s.warehouse.clear; }),
        seam<M>("MineSeams.elevator.initialize", [](const M& s) -> auto& { return s.elevator.initialize; }),
        seam<M>("MineSeams.elevator.start", [](const M& s) -> auto& { return s.elevator.start; }),
        seam<M>("MineSeams.elevator.clear", [](const M& s) -> auto& { return s.elevator.clear; }),
        seam<M>("MineSeams.delivery.initialize", [](const M& s) -> auto& { return s.delivery.initialize; }),
        seam<M>("MineSeams.delivery.start", [](const M& s) -> auto& { return s.delivery.start; }),
        seam<M>("MineSeams.delivery.clear", [](const M& s) -> auto& { return s.delivery.clear; }),
        seam<M>("MineSeams.initializeIdleCash", [](const M& s) -> auto& { return s.initializeIdleCash; }),
        seam<M>("MineSeams.clearIdleCash", [](const M& s) -> auto& { return s.clearIdleCash; }),
        seam<M>("MineSeams.setUpCamera", [](const M& s) -> auto& { return s.setUpCamera; }),
        seam<M>("MineSeams.tryToGoDown", [](const M& s) -> auto& { return s.tryToGoDown; }),
        seam<M>("MineSeams.bankManagerExists", [](const M& s) -> auto& { return s.bankManagerExists; }),
        seam<M>("MineSeams.elevatorManagerExists", [](const M& s) -> auto& { return s.elevatorManagerExists; }),
        seam<M>("MineSeams.setBankManager", [](const M& s) -> auto& { return s.setBankManager; }),
        seam<M>("MineSeams.setElevatorManager", [](const M& s) -> auto& { return s.setElevatorManager; }),
        seam<M>("MineSeams.enterIdleCashGain", [](const M& s) -> auto& { return s.enterIdleCashGain; }),
        seam<M>("MineSeams.addCharacterTemplates", [](const M& s) -> auto& { return s.addCharacterTemplates; }),
        seam<M>("MineSeams.nextDropIsTV", [](const M& s) -> auto& { return s.nextDropIsTV; }),
        seam<M>("MineSeams.monsterDropedTV", [](const M& s) -> auto& { return s.monsterDropedTV; }),
        seam<M>("MineSeams.startGachaTicketFlyIn", [](const M& s) -> auto& { return s.startGachaTicketFlyIn; }),
        seam<M>("MineSeams.tutorialControllerExists", [](const M& s) -> auto& { return s.tutorialControllerExists; }),
        seam<M>("MineSeams.startTutorialController", [](const M& s) -> auto& { return s.startTutorialController; }),
        seam<M>("MineSeams.tutorialAtIntroMovie", [](const M& s) -> auto& { return s.tutorialAtIntroMovie; }),
        seam<M>("MineSeams.showReceivedItemsQueue", [](const M& s) -> auto& { return s.showReceivedItemsQueue; }),
        seam<M>("MineSeams.inquirePackage", [](const M& s) -> auto& { return s.inquirePackage; }),

        seam<S>("StartupSteps.loadLocalUIs", [](const S& s) -> auto& { return s.loadLocalUIs; }),
        seam<S>("StartupSteps.loadTables", [](const S& s) -> auto& { return s.loadTables; }),
        seam<S>("StartupSteps.initManifest", [](const S& s) -> auto& { return s.initManifest; }),
        seam<S>("StartupSteps.initBundles", [](const S& s) -> auto& { return s.initBundles; }),
        seam<S>("StartupSteps.loadAtlases", [](const S& s) -> auto& { return s.loadAtlases; }),
        seam<S>("StartupSteps.loadPanels", [](const S& s) -> auto& { return s.loadPanels; }),
        seam<S>("StartupSteps.loadBattleScene", [](const S& s) -> auto& { return s.loadBattleScene; }),
        seam<S>("StartupSteps.loadTutorialPanel", [](const S& s) -> auto& { return s.loadTutorialPanel; }),
        seam<S>("StartupSteps.loadSoundBanks", [](const S& s) -> auto& { return s.loadSoundBanks; }),
        seam<S>("StartupSteps.setLoadingProgress", [](const S& s) -> auto& { return s.setLoadingProgress; }),
        seam<S>("StartupSteps.hideLoadingPanel", [](const S& s) -> auto& { return s.hideLoadingPanel; }),
        seam<S>("StartupSteps.offerRetry", [](const S& s) -> auto& { return s.offerRetry; }),
        seam<S>("StartupSteps.startServices", [](const S& s) -> auto& { return s.startServices; }),
        seam<S>("StartupSteps.initCommunity", [](const S& s) -> auto& { return s.initCommunity; }),
        seam<S>("StartupSteps.fetchReferralCount", [](const S& s) -> auto& { return s.fetchReferralCount; }),
        seam<S>("StartupSteps.setReferralReward", [](const S& s) -> auto& { return s.setReferralReward; }),
        seam<S>("StartupSteps.cloudLinked", [](const S& s) -> auto& { return s.cloudLinked; }),
        seam<S>("StartupSteps.checkCloudSave", [](const S& s) -> auto& { return s.checkCloudSave; }),
        seam<S>("StartupSteps.lastWatchedTutorial", [](const S& s) -> auto& { return s.lastWatchedTutorial; }),
        seam<S>("StartupSteps.tutorialControllerExists",
                [](const S& s) -> auto& { return s.tutorialControllerExists; }),
        seam<S>("StartupSteps.startAutoSave", [](const S& s) -> auto& { return s.startAutoSave; }),

        seam<ScreenSeams>("ScreenSeams.showLeftBar", [](const ScreenSeams& s) -> auto& { return s.showLeftBar; }),
        seam<ScreenSeams>("ScreenSeams.endTutorialOnLeftBar",
                          [](const ScreenSeams& s) -> auto& { return s.endTutorialOnLeftBar; }),
        seam<ScreenSeams>("ScreenSeams.showTVPopup", [](const ScreenSeams& s) -> auto& { return s.showTVPopup; }),
        seam<ScreenSeams>("ScreenSeams.tvRecord", [](const ScreenSeams& s) -> auto& { return s.tvRecord; }),
        seam<ScreenSeams>("ScreenSeams.watchTV", [](const ScreenSeams& s) -> auto& { return s.watchTV; }),
        seam<ScreenSeams>("ScreenSeams.resetTV", [](const ScreenSeams& s) -> auto& { return s.resetTV; }),
        seam<ScreenSeams>("ScreenSeams.standardDailyRewardAvailable",
                          [](const ScreenSeams& s) -> auto& { return s.standardDailyRewardAvailable; }),
        seam<ScreenSeams>("ScreenSeams.watchStandardDailyReward",
                          [](const ScreenSeams& s) -> auto& { return s.watchStandardDailyReward; }),
        seam<ScreenSeams>("ScreenSeams.showAchievementPopup",
                          [](const ScreenSeams& s) -> auto& { return s.showAchievementPopup; }),
        seam<ScreenSeams>("ScreenSeams.activeExpeditionEnd",
                          [](const ScreenSeams& s) -> auto& { return s.activeExpeditionEnd; }),
        seam<ScreenSeams>("ScreenSeams.requestAdPopup",
                          [](const ScreenSeams& s) -> auto& { return s.requestAdPopup; }),
        seam<ScreenSeams>("ScreenSeams.refreshInvasionData",
                          [](const ScreenSeams& s) -> auto& { return s.refreshInvasionData; }),
        seam<TopBarSeams>("TopBarSeams.showReferralPopup",
                          [](const TopBarSeams& s) -> auto& { return s.showReferralPopup; }),
        seam<TopBarSeams>("TopBarSeams.showSubscriptionOverview",
                          [](const TopBarSeams& s) -> auto& { return s.showSubscriptionOverview; }),

        seam<AdjustedInputs>("AdjustedInputs.weaponMultiplier",
                             [](const AdjustedInputs& s) -> auto& { return s.weaponMultiplier; }),
        seam<AdjustedInputs>("AdjustedInputs.referralMultiplier",
                             [](const AdjustedInputs& s) -> auto& { return s.referralMultiplier; }),

        seam<CloudPopups>("CloudPopups.confirm", [](const CloudPopups& s) -> auto& { return s.confirm; }),
        seam<CloudPopups>("CloudPopups.showWait", [](const CloudPopups& s) -> auto& { return s.showWait; }),
        seam<CloudPopups>("CloudPopups.hideWait", [](const CloudPopups& s) -> auto& { return s.hideWait; }),
        seam<CloudPopups>("CloudPopups.localize", [](const CloudPopups& s) -> auto& { return s.localize; }),
    };
}

class SeamWiringTest : public ::testing::Test {
protected:
    SeamWiringTest() {
        AppTest::resetSessionSingletons();
        root_ = fs::temp_directory_path() / fmt::format("seam-wiring-{}", ::getpid());
        fs::remove_all(root_);
    }
    ~SeamWiringTest() override {
        session_.reset();
        AppTest::resetSessionSingletons();
        fs::remove_all(root_);
    }

    fs::path root_;
    std::optional<Tolvenar::PlaySession> session_;
};

TEST_F(SeamWiringTest, TheProgramInstallsEverySeamWhoseCalleeIsBuilt) {
    session_.emplace(AppTest::withoutTutorial({root_ / "data", TOLVENAR_ASSETS, root_ / "cloud"}));
    EXPECT_THAT(session_->execute("wait 10"), ::testing::HasSubstr("state: Quarvel_Battle\n"));
    for (const Seam& each : allSeams()) {
        if (each.pendingAnswer.empty()) {
            EXPECT_TRUE(each.installed()) << each.name << " is left at its default";
        } else {
            EXPECT_FALSE(each.installed()) << each.name << " is installed: its callee is built";
        }
    }
}

TEST_F(SeamWiringTest, TheRatingPopupKeepsItsAnswersInTheMiscRecord) {
    using Hooks = ConfirmRatingPopupUIPanel::Hooks;
    const Hooks fresh;
    const auto installed = [&fresh](auto member) {
        return (ConfirmRatingPopupUIPanel::instance()->hooks().*member).target_type() != (fresh.*member).target_type();
    };
    EXPECT_FALSE(installed(&Hooks::canShowRatingPopup));
    session_.emplace(AppTest::withoutTutorial({root_ / "data", TOLVENAR_ASSETS, root_ / "cloud"}));
    EXPECT_TRUE(installed(&Hooks::canShowRatingPopup));
    EXPECT_TRUE(installed(&Hooks::lastDailyRewardIndex));
    EXPECT_TRUE(installed(&Hooks::setLastShowRatingPopupDailyRewardIdx));
    EXPECT_TRUE(installed(&Hooks::setHasShowRatingPopup));
}

TEST_F(SeamWiringTest, EachSeamIsFoundAtItsDefaultInAFreshProgram) {
    // Without this the test above could pass on a check that sees every seam installed.
    for (const Seam& each : allSeams()) EXPECT_FALSE(each.installed()) << each.name;
}

}  // namespace
