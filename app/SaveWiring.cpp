#include "app/SaveWiring.h"

#include <chrono>
#include <exception>
#include <optional>
#include <thread>
#include <vector>

#include "app/StoreWiring.h"
#include "app/TVWiring.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/Unit.h"
#include "framework/host/thread/ThreadUtil.h"
#include "game/modes/bounty/BountyMissionController.h"
#include "game/modes/invasion/InvasionController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/persistence/ProfileSaveOwner.h"
#include "game/profile/save/AutoSaveController.h"
#include "game/profile/save/NotifierSaveOwner.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "game/screens/chest/ChestController.h"
#include "game/screens/prestige/PrestigeUIPanel.h"
#include "game/screens/spaceship/RoomConstruction.h"
#include "game/screens/worldmap/WorldMapUIPanel.h"
#include "game/services/achievement/AchievementController.h"
#include "game/services/dailyreward/DailyRewardController.h"
#include "game/services/dailyreward/DailyRewardPopupUIPanel.h"
#include "game/services/community/CommunityController.h"
#include "game/services/misc/MiscDataController.h"
#include "game/shell/flow/DevMain.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "game/shell/popup/GameForPopups.h"
#include "game/shell/preferences/PlayerPreferences.h"
#include "game/shell/startup/StartupSteps.h"
#include "platform/Debug.h"
#include "platform/Engine.h"

namespace Tolvenar {

namespace {

using Brask::Quarvel::AutoSaveController;
using Brask::Quarvel::GameForShell;
using Brask::Quarvel::SaveLoadHandler;
using Brask::Quarvel::StartupSteps;
using Brask::Quarvel::TzState;

Brask::Quarvel::VersionCode versionOf(const std::string& appVersion) {
    try {
        return {appVersion};
    } catch (const LumEngine::InvalidArgumentException&) {
        throw LumEngine::InvalidArgumentException("settings: \"appVersion\" is not a version \"x.y.z\"");
    }
}

// The load errors' popup, asked until answered: a screen change that clears
// the popups (the start-up's last steps do) asks it again in the next frame.
void askUntilAnswered(const std::string& key) {
    Brask::Quarvel::ConfirmationPopupUIPanel::instance()
        ->inquire(key, "OK", Brask::Quarvel::ConfirmationPopupUIPanel::Avatar::Quit, false)
        .onFailure([key](const std::exception_ptr&) {
            LumHost::ThreadUtil::executeInMainThread([key] { askUntilAnswered(key); });
        });
}

}  // namespace

SaveWiring::SaveWiring(const std::filesystem::path& persistentDataPath, const std::string& appVersion) {
    SaveLoadHandler::configure(persistentDataPath, versionOf(appVersion));
    // configure empties the owners' registry: the profile registers after it.
    Brask::Quarvel::registerUserProfileWithSave();
    Brask::Quarvel::InventoryController::registerSaveOwner();
    Brask::Quarvel::ChestController::registerSaveOwner();
    Brask::Quarvel::BountyMissionController::registerSaveOwner();
    Brask::Quarvel::InvasionController::registerSaveOwner();
    Brask::Quarvel::AchievementController::registerSaveOwner();
    Brask::Quarvel::DailyRewardController::registerSaveOwner();
    Brask::Quarvel::MiscDataController::registerSaveOwner();
    Brask::Quarvel::CommunityController::registerSaveOwner();
    Brask::Quarvel::registerNotifierWithSave();
    SaveLoadHandler::setPopup(askUntilAnswered);
    Brask::Quarvel::GameForPopups::instance().saveLocal = [] { return AutoSaveController::instance().SaveLocal(); };
    AutoSaveController& autoSave = AutoSaveController::instance();
    autoSave.setErrorPopup([](const std::string& key) {
        using Brask::Quarvel::ConfirmationPopupUIPanel;
        return ConfirmationPopupUIPanel::instance()->inquireConfirmed(key, "OK",
                                                                      ConfirmationPopupUIPanel::Avatar::Quit);
    });
    // Start-up and the states 9 to 11 save nothing on pause.
    autoSave.setSavesOnPause([] {
        return static_cast<int>(Brask::Quarvel::DevStateMachine::instance().currentState()) >
               static_cast<int>(TzState::Quarvel_IdleCashGain);
    });

    GameForShell& game = GameForShell::instance();
    game.saveLocal = [] { AutoSaveController::instance().SaveLocalUnattended(); };
    game.save = [] {
        auto saved = AutoSaveController::instance().Save().map([](const bool&) { return LumEngine::Unit{}; });
        // Callers that do not wait leave its failures to the save-error popup.
        saved.onFailure([](const std::exception_ptr&) {});
        return saved;
    };
    game.pauseAutoSave = [](bool paused) { AutoSaveController::instance().pause(paused); };
    game.terminateAutoSave = [] { AutoSaveController::instance().terminate(); };
    game.resetAutoSaveTimer = [] { AutoSaveController::instance().resetTimer(); };
    game.cloudSavePref = [] { return AutoSaveController::instance().cloudsavePref(); };
    game.setCloudSavePref = [](bool on) { AutoSaveController::instance().setCloudsavePref(on); };
    game.clearSaveQueue = [] { SaveLoadHandler::ClearSaveQueue(); };
    game.resetLocalData = [] { SaveLoadHandler::ResetLocalData(); };
    game.loadFromLocalData = [] {
        // A save this build cannot read has shown its popup and blocks every
        // later save of the run; the player still gets into the game, as a
        // new player whose progress is not kept.
        try {
            SaveLoadHandler::LoadFromLocalData();
        } catch (const std::exception& error) {
            Platform::Debug::logWarning(std::string("The save was not loaded: ") + error.what());
        }
        Brask::Quarvel::InventoryController::instance().initAfterLoad();
        // Every owner has loaded: the achievements' progress starts from the live data.
        Brask::Quarvel::AchievementController::instance().registerProgressChanges();
        Brask::Quarvel::PrestigeUIPanel::instance()->UpdateLevelUpCost();
        Brask::Quarvel::WorldMapUIPanel::instance()->UpdateAfterLoad();
        // Constructions that ended while the game was closed grant their buff from the start.
        Brask::Quarvel::RoomConstruction::completeEnded();
        // A finished standard track restarts on a new day.
        Brask::Quarvel::DailyRewardPopupUIPanel::instance()->RefreshDailyRewardList();
        TVWiring::afterLoad();
        // The delivered purchases are known now: the store may report.
        StoreWiring::afterLoad();
    };
    StartupSteps::instance().startAutoSave = [] {
        AutoSaveController::instance().init(Brask::Quarvel::PlayerPreferences::linkedToCloud());
    };

    if (Brask::Quarvel::DevMain* root = Brask::Quarvel::DevMain::instance()) {
        perFrame_ = root->onUpdate().register_(
            [] { AutoSaveController::instance().onUpdate(Platform::Engine::current().time().deltaTime()); });
    }
}

SaveWiring::~SaveWiring() {
    AutoSaveController::instance().terminate();
    AutoSaveController::instance().setErrorPopup({});
    GameForShell& game = GameForShell::instance();
    game.saveLocal = nullptr;
    game.save = nullptr;
    game.pauseAutoSave = nullptr;
    game.terminateAutoSave = nullptr;
    game.resetAutoSaveTimer = nullptr;
    game.cloudSavePref = nullptr;
    game.setCloudSavePref = nullptr;
    game.clearSaveQueue = nullptr;
    game.resetLocalData = nullptr;
    game.loadFromLocalData = nullptr;
    StartupSteps::instance().startAutoSave = nullptr;
}

void SaveWiring::settleSaves() {
    using namespace std::chrono_literals;
    while (SaveLoadHandler::hasWaitingRequests() && AutoSaveController::instance().threadRunning())
        std::this_thread::sleep_for(1ms);
    // With the queue empty this only waits for the request being written.
    if (!SaveLoadHandler::hasWaitingRequests()) SaveLoadHandler::ProcessSaveRequest();
}

}  // namespace Tolvenar
