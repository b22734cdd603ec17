/*
 * Registers the component classes of the elevator, warehouse, bank, delivery, transporters,
 * managers and mine camera with the shared component factory. State machines are added under
 * explicit names, while the states and controllers go in without one. The manager classes are
 * templates over their station, so one helper adds the whole set and is run once for the elevator
 * and once for the bank.
 */
#include "game/mine/root/StationsWiring.h"

#include "game/mine/bank/BankController.h"
#include "game/mine/camera/CameraController.h"
#include "game/mine/delivery/DeliveryController.h"
#include "game/mine/delivery/TransporterStates.h"
#include "game/mine/elevator/ElevatorStates.h"
#include "game/mine/managers/ManagerStates.h"
#include "game/mine/warehouse/WarehouseController.h"
#include "platform/ComponentFactory.h"

namespace Brask::Quarvel {

namespace {

template <ManagerStation station>
void addManagerTypes(Platform::ComponentFactory& factory) {
    factory.add<ManagerStartUpState<station>>();
    factory.add<ManagerSpawnState<station>>();
    factory.add<ManagerIdleState<station>>();
    factory.add<ManagerSkillState<station>>();
    factory.add<ManagerCooldownState<station>>();
    factory.add<ManagerRemoveState<station>>();
    factory.add<ManagerCleanUpState<station>>();
    // The name follows the station: Elevator gives the elevator's name and any other value gives
    // the bank's. A third station would need its own branch here, or its machine would be
    // registered under the bank's name.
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

    // The two calls register distinct classes, since ManagerIdleState of Elevator and of Bank are
    // separate types; dropping one leaves that station's manager unregistered here.
    addManagerTypes<ManagerStation::Elevator>(factory);
    addManagerTypes<ManagerStation::Bank>(factory);

    factory.add<CameraController>();
    factory.add<CameraResizer>();
}

}  // namespace Brask::Quarvel
