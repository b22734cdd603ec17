#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/foundation/Unit.h"
#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/Registration.h"
#include "platform/TimeSpan.h"

namespace Brask::Quarvel {

// The calls that the game-flow root, its states and its panels make into
// parts of the game that are built later (save, mine, idle income, server
// time, notifications, TV drops, invasion, tutorial, shop, bars, loading
// screens). Each member is a seam with the callee's contract; its default
// does nothing (or answers as an idle game would). The code that builds the
// callee installs the real call here, or replaces the seam by a direct call.
// One per program. Main thread only.
struct GameForShell {
    template <class T>
    using Future = LumEngine::concurrent::Future<T>;
    using Unit = LumEngine::Unit;
    using TextListener = std::function<void(const std::string&)>;

    [[nodiscard]] static GameForShell& instance();
    // Test only: every seam back to its default.
    static void resetForTests();

    // AutoSaveController: `SaveLocal` queues one local save request.
    std::function<void()> saveLocal = [] {};
    // `Save`: a local save, plus the cloud when `cloudsavePref` is on; the
    // future completes when the request has been handled (or failed).
    std::function<Future<Unit>()> save;
    // `pause`: the app was paused (true) or resumed (false).
    std::function<void(bool)> pauseAutoSave = [](bool) {};
    // `terminate`: stops the save thread when the app quits.
    std::function<void()> terminateAutoSave = [] {};
    // `resetTimer`: the auto-save countdown starts again.
    std::function<void()> resetAutoSaveTimer = [] {};
    // `cloudsavePref`: whether saves also go to the cloud.
    std::function<bool()> cloudSavePref = [] { return false; };
    std::function<void(bool)> setCloudSavePref = [](bool) {};

    // SaveLoadHandler: `ClearSaveQueue` drops queued save requests;
    // `ResetLocalData` resets every saved-data owner to empty;
    // `LoadFromLocalData` loads them again from the local save file.
    std::function<void()> clearSaveQueue = [] {};
    std::function<void()> resetLocalData = [] {};
    std::function<void()> loadFromLocalData = [] {};

    // QuarvelController: `mapID` of the current world, `clear` of the mine,
    // and the main camera object shown or hidden.
    std::function<std::string()> currentMapId = [] { return std::string("1"); };
    std::function<void()> clearMine = [] {};
    std::function<void(bool)> setMainCameraActive = [](bool) {};

    // IdleCashController: `SetWorldLastCollected` closes the world's idle
    // account; `terminate` ends the controller; `gameTotalIdleCash` calls the
    // listener with the total's text on every change (held while the
    // registration is).
    std::function<void(const std::string& mapId)> setWorldLastCollected = [](const std::string&) {};
    std::function<void()> terminateIdleCash = [] {};
    std::function<LumEngine::concurrent::RegistrationPtr(TextListener)> watchTotalIdleCash;

    // UserProfileController: calls the listener with the display text of the
    // soft-currency balance whenever that entry of the currency map is updated.
    std::function<LumEngine::concurrent::RegistrationPtr(TextListener)> watchSoftCurrency;

    // ServerController `synchronizeServerTime`: true once the clock follows
    // the server; fails when the backend call fails.
    std::function<Future<bool>()> synchronizeServerTime;

    // TVDropController `CheckNewSession` with the time away.
    std::function<void(Platform::TimeSpan)> checkNewSession = [](Platform::TimeSpan) {};
    // InvasionController `CancelDamageSchedule` / `RestartDamageSchedule`.
    std::function<void()> cancelInvasionDamage = [] {};
    std::function<void()> restartInvasionDamage = [] {};
    // MobileNotificationsService `ScheduleOfflineNotification` / `CancelAllNotifications`.
    std::function<void()> scheduleOfflineNotification = [] {};
    std::function<void()> cancelAllNotifications = [] {};
    // The ad-mediation SDK's pause notice.
    std::function<void(bool)> adPause = [](bool) {};
    // The shop's purchase service: whether a store purchase is being processed.
    std::function<bool()> purchaseInProgress = [] { return false; };

    // TutorialController `isActive`, `currentStateId` (the step's id, the
    // numbers of `TutorialID`; -1 while no step runs), and the forced move of
    // its machine to `CleanUp`.
    std::function<bool()> tutorialActive = [] { return false; };
    std::function<std::int32_t()> tutorialStepId = [] { return -1; };
    std::function<void()> forceTutorialCleanUp = [] {};

    // The top, bottom and left bars shown (each refreshing itself) or hidden.
    std::function<void(bool)> showMenuBars = [](bool) {};
    // LoadingUIPanel `showPanel` (bar shown or not, label key).
    std::function<void(bool withProgress, const std::string& labelKey)> showLoadingPanel = [](bool,
                                                                                              const std::string&) {};
    // LoadingPopupUIPanel `inquire` with the message key, and its `hidePanel`.
    std::function<void(const std::string& messageKey)> showWaitPopup = [](const std::string&) {};
    std::function<void()> hideWaitPopup = [] {};

    GameForShell();
};

}  // namespace Brask::Quarvel
