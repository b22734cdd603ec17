#pragma once

#include <functional>
#include <string>

#include <memory>
#include <vector>

#include "framework/foundation/Unit.h"
#include "game/mine/root/TemplateStep.h"
#include "game/profile/inventory/ManagerItem.h"
#include "framework/foundation/concurrent/Future.h"
#include "platform/Vector3.h"

namespace Brask::Quarvel {

// The calls of the mine into parts built elsewhere: the production chain and
// the world map, the idle income, the camera, the managers, the television
// drops, the fly-ins, the tutorial and the popups after the fight. Each
// member is a seam with its callee's contract; its default does nothing (or
// answers as a mine without those parts would). The code that builds the
// callee installs the real call. One per program. Main thread only.
struct GameForMine {
    [[nodiscard]] static GameForMine& instance();
    // Test only: every seam back to its default.
    static void resetForTests();

    // One station of the mine root's orders: `initialize`, `start`, `clear`.
    struct Station {
        std::function<void()> initialize = [] {};
        std::function<void()> start = [] {};
        std::function<void()> clear = [] {};
    };
    // MapController, BankController, WarehouseController, ElevatorController
    // (its `start` is the character start), DeliveryController.
    Station worldMap;
    Station bank;
    Station warehouse;
    Station elevator;
    Station delivery;
    // IdleCashController `initialize` / `clear`.
    std::function<void()> initializeIdleCash = [] {};
    std::function<void()> clearIdleCash = [] {};

    // CameraController: enabled and `SetUpCamera`; `TryToGoDown`.
    std::function<void()> setUpCamera = [] {};
    std::function<void()> tryToGoDown = [] {};

    // Whether a manager stands at the bank / at the warehouse;
    // `BankController.setBankManager` (onInit false) and
    // `WarehouseController.setElevatorManager` (none takes the manager off).
    std::function<bool()> bankManagerExists = [] { return false; };
    std::function<bool()> elevatorManagerExists = [] { return false; };
    std::function<void(const BankManagerItemPtr&)> setBankManager = [](const BankManagerItemPtr&) {};
    std::function<void(const ElevatorManagerItemPtr&)> setElevatorManager = [](const ElevatorManagerItemPtr&) {};

    // The first entry of `Quarvel_Battle` after the mine was built goes on to
    // `Quarvel_IdleCashGain`, which pays the income earned away and comes
    // back; until that screen exists the mine stays in battle.
    std::function<void()> enterIdleCashGain = [] {};

    // The pools of the transporters and the managers, appended to the battle
    // initialisation's character templates.
    std::function<void(std::vector<TemplateStep>&)> addCharacterTemplates = [](std::vector<TemplateStep>&) {};

    // TVDropController `NextDropIsTV` / `MonsterDropedTV` for a world.
    std::function<bool(const std::string& mapID)> nextDropIsTV = [](const std::string&) { return false; };
    std::function<void(const std::string& mapID)> monsterDropedTV = [](const std::string&) {};

    // A gacha-ticket fly-in from the world position, when its pool gives one.
    std::function<void(Platform::Vector3)> startGachaTicketFlyIn = [](Platform::Vector3) {};

    // TutorialController exists; `DevTutorialCheckState.StartTutorialController`;
    // the current step is `TutorialA1_IntroMovie`.
    std::function<bool()> tutorialControllerExists = [] { return false; };
    std::function<void()> startTutorialController = [] {};
    std::function<bool()> tutorialAtIntroMovie = [] { return false; };

    // ConfirmReceiveInventoryPopupUIPanel `ShowQueue` (completes when the
    // queue is shown, either way) and PackagePopupUIPanel `inquire`.
    std::function<LumEngine::concurrent::Future<LumEngine::Unit>()> showReceivedItemsQueue;
    std::function<void()> inquirePackage = [] {};

    GameForMine();
};

}  // namespace Brask::Quarvel
