#include "game/mine/root/StationsWiring.h"

#include <memory>
#include <string>
#include <utility>

#include "game/mine/bank/BankController.h"
#include "game/mine/camera/CameraController.h"
#include "game/mine/delivery/DeliveryController.h"
#include "game/mine/delivery/TransporterStates.h"
#include "game/mine/elevator/ElevatorStates.h"
#include "game/mine/map/MapController.h"
#include "game/mine/managers/ManagerStates.h"
#include "game/mine/root/GameForMine.h"
#include "game/mine/warehouse/WarehouseController.h"
#include "platform/ComponentFactory.h"

namespace Brask::Quarvel {

namespace {

// A station's three calls, each doing nothing while its scene object is absent.
template <class Station>
GameForMine::Station stationSeams() {
    return {[] {
                if (const auto station = Station::instance()) station->initialize();
            },
            [] {
                if (const auto station = Station::instance()) station->start_();
            },
            [] {
                if (const auto station = Station::instance()) station->clear();
            }};
}

template <class Pools>
TemplateStep poolStep(std::string assetName, std::string path, std::int32_t initSize) {
    return TemplateStep{std::move(path), [assetName] { return Pools::instance().isAssetLoaded(assetName); },
                        [assetName, initSize](const std::shared_ptr<Platform::SceneObject>& objectTemplate) {
                            Pools::instance().initialize(assetName, objectTemplate, initSize);
                        }};
}

template <ManagerStation station>
void addManagerTypes(Platform::ComponentFactory& factory) {
    factory.add<ManagerStartUpState<station>>();
    factory.add<ManagerSpawnState<station>>();
    factory.add<ManagerIdleState<station>>();
    factory.add<ManagerSkillState<station>>();
    factory.add<ManagerCooldownState<station>>();
    factory.add<ManagerRemoveState<station>>();
    factory.add<ManagerCleanUpState<station>>();
    factory.add<ManagerStateMachine<station>>(station == ManagerStation::Elevator
                                                  ? "Brask.Quarvel.ElevatorManagerStateMachine"
                                                  : "Brask.Quarvel.BankManagerStateMachine");
    factory.add<ManagerController<station>>();
}

}  // namespace

void addStationComponentTypes() {
    auto& factory = Platform::ComponentFactory::instance();
    factory.add<ElevatorIdleState>();
    factory.add<ElevatorUpdateStatusState>();
    factory.add<ElevatorMoveToFloorState>();
    factory.add<ElevatorLoadMoneyState>();
    factory.add<ElevatorMoveToWarehouseState>();
    factory.add<ElevatorOffloadMoneyState>();
    factory.add<ElevatorCleanUpState>();
    factory.add<ElevatorStateMachine>("Brask.Quarvel.ElevatorStateMachine");
    factory.add<ElevatorController>();

    factory.add<WarehouseController>();
    factory.add<BankController>();
    factory.add<DeliveryController>();

    factory.add<TransporterIdleState>();
    factory.add<TransporterUpdateStatusState>();
    factory.add<TransporterMoveToWarehouseState>();
    factory.add<TransporterLoadMoneyState>();
    factory.add<TransporterMoveToBankState>();
    factory.add<TransporterOffloadMoneyState>();
    factory.add<TransporterCleanUpState>();
    factory.add<TransporterStateMachine>("Brask.Quarvel.TransporterStateMachine");
    factory.add<TransporterController>();

    addManagerTypes<ManagerStation::Elevator>(factory);
    addManagerTypes<ManagerStation::Bank>(factory);

    factory.add<CameraController>();
    factory.add<CameraResizer>();
}

void installStationSeams() {
    auto& seams = GameForMine::instance();
    seams.worldMap = stationSeams<MapController>();
    seams.bank = stationSeams<BankController>();
    seams.warehouse = stationSeams<WarehouseController>();
    seams.elevator = stationSeams<ElevatorController>();
    seams.delivery = stationSeams<DeliveryController>();

    seams.bankManagerExists = [] {
        const auto bank = BankController::instance();
        return bank && bank->isBankManagerExist();
    };
    seams.elevatorManagerExists = [] {
        const auto warehouse = WarehouseController::instance();
        return warehouse && warehouse->isElevatorManagerExist();
    };
    seams.setBankManager = [](const BankManagerItemPtr& item) {
        if (const auto bank = BankController::instance()) bank->setBankManager(item);
    };
    seams.setElevatorManager = [](const ElevatorManagerItemPtr& item) {
        if (const auto warehouse = WarehouseController::instance()) warehouse->setElevatorManager(item);
    };

    seams.addCharacterTemplates = [](std::vector<TemplateStep>& steps) {
        steps.push_back(poolStep<TransporterControllerPool>(TransporterController::kPoolName,
                                                             "Characters/Transporter", 3));
        steps.push_back(poolStep<ElevatorManagerControllerPool>(std::string(ElevatorManagerController::kPoolName),
                                                                 "Characters/Managers/ElevatorManager33", 1));
        steps.push_back(poolStep<BankManagerControllerPool>(std::string(BankManagerController::kPoolName),
                                                             "Characters/Managers/BankManager33", 1));
    };

    seams.setUpCamera = [] {
        if (const auto camera = CameraController::instance()) {
            camera->setEnabled(true);
            camera->SetUpCamera();
        }
    };
    seams.tryToGoDown = [] {
        if (const auto camera = CameraController::instance()) camera->TryToGoDown();
    };
}

}  // namespace Brask::Quarvel
