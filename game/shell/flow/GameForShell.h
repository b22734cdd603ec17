#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/foundation/Unit.h"
#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/Registration.h"
#include "platform/TimeSpan.h"

namespace Brask::Quarvel {

// What the game-flow root, its states and its panels ask of the game above
// the shell: the save (profile), the mine and its idle income, the server
// clock, TV drops, the invasion, reminders and the store (services), the
// tutorial and the bars. Each member is a seam with its callee's contract;
// the program's wiring installs every one, and calling one it left empty
// throws std::bad_function_call. One per program. Main thread only.
struct GameForShell {
    template <class T>
    using Future = LumEngine::concurrent::Future<T>;
    using Unit = LumEngine::Unit;
    using TextListener = std::function<void(const std::string&)>;

    [[nodiscard]] static GameForShell& instance();
    // Test only: every seam empty again, as in a fresh program.
    static void resetForTests();

    // AutoSaveController: `SaveLocal` queues one local save request.
    std::function<void()> saveLocal;
    // `Save`: a local save, plus the cloud when `cloudsavePref` is on; the
    // future completes when the request has been handled (or failed).
    std::function<Future<Unit>()> save;
    // `pause`: the app was paused (true) or resumed (false).
    std::function<void(bool)> pauseAutoSave;
    // `terminate`: stops the save thread when the app quits.
    std::function<void()> terminateAutoSave;
    // `resetTimer`: the auto-save countdown starts again.
    std::function<void()> resetAutoSaveTimer;
    // `cloudsavePref`: whether saves also go to the cloud.
    std::function<bool()> cloudSavePref;
    std::function<void(bool)> setCloudSavePref;

    // SaveLoadHandler: `ClearSaveQueue` drops queued save requests;
    // `ResetLocalData` resets every saved-data owner to empty;
    // `LoadFromLocalData` loads them again from the local save file.
    std::function<void()> clearSaveQueue;
    std::function<void()> resetLocalData;
    std::function<void()> loadFromLocalData;

    // QuarvelController: `mapID` of the current world, `clear` of the mine,
    // and the main camera object shown or hidden.
    std::function<std::string()> currentMapId;
    std::function<void()> clearMine;
    std::function<void(bool)> setMainCameraActive;

    // IdleCashController: `SetWorldLastCollected` closes the world's idle
    // account; `terminate` ends the controller; `gameTotalIdleCash` calls the
    // listener with the total's text on every change (held while the
    // registration is).
    std::function<void(const std::string& mapId)> setWorldLastCollected;
    std::function<void()> terminateIdleCash;
    std::function<LumEngine::concurrent::RegistrationPtr(TextListener)> watchTotalIdleCash;

    // UserProfileController: calls the listener with the display text of the
    // soft-currency balance whenever that entry of the currency map is updated.
    std::function<LumEngine::concurrent::RegistrationPtr(TextListener)> watchSoftCurrency;

    // ServerController `synchronizeServerTime`: true once the clock follows
    // the server; fails when the backend call fails.
    std::function<Future<bool>()> synchronizeServerTime;

    // TVDropController `CheckNewSession` with the time away.
    std::function<void(Platform::TimeSpan)> checkNewSession;
    // InvasionController `CancelDamageSchedule` / `RestartDamageSchedule`.
    std::function<void()> cancelInvasionDamage;
    std::function<void()> restartInvasionDamage;
    // MobileNotificationsService `ScheduleOfflineNotification` / `CancelAllNotifications`.
    std::function<void()> scheduleOfflineNotification;
    std::function<void()> cancelAllNotifications;
    // The shop's purchase service: whether a store purchase is being processed.
    std::function<bool()> purchaseInProgress;

    // TutorialController `isActive`, `currentStateId` (the step's id, the
    // numbers of `TutorialID`; -1 while no step runs), and the forced move of
    // its machine to `CleanUp`.
    std::function<bool()> tutorialActive;
    std::function<std::int32_t()> tutorialStepId;
    std::function<void()> forceTutorialCleanUp;

    // The top, bottom and left bars shown (each refreshing itself) or hidden.
    std::function<void(bool)> showMenuBars;

};

}  // namespace Brask::Quarvel
