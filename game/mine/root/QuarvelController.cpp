/*
 * Builds the mine from one floor per monster row and leads the stations through initialize, start_
 * and clear, with the teardown in the reverse order. The root makes itself known in awake;
 * initialize must come before start_, and clear before the mine is built again. In between, a
 * listener on the profile's floor records passes each unlock in the current world to the floors
 * and the elevator. Floors are numbered from 1, while the list that holds them starts at index 0.
 */
#include "game/mine/root/QuarvelController.h"

#include <algorithm>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/LumException.h"
#include "framework/observable/BulkChangeExtension.h"
#include "game/mine/bank/BankController.h"
#include "game/mine/delivery/DeliveryController.h"
#include "game/mine/elevator/ElevatorController.h"
#include "game/mine/floor/FloorController.h"
#include "game/mine/idle/IdleCashController.h"
#include "game/mine/map/MapController.h"
#include "game/mine/root/IRecyclable.h"
#include "game/mine/warehouse/WarehouseController.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/TowerItem.h"
#include "game/shell/data/rows/MonsterRowInfo.h"

namespace Brask::Quarvel {

namespace {

// The root of the loaded battle scene.
std::weak_ptr<QuarvelController>& current() {
    // Weak, so this static does not keep the root of an unloaded scene alive; instance() then
    // returns null.
    static std::weak_ptr<QuarvelController> root;
    return root;
}

// Calls each station of the chain in the order given, skipping one whose
// scene object is absent.
template <class... Stations, class Call>
void eachStation(const Call& call) {
    // The comma fold below runs from left to right, so the order of the template arguments is the
    // order of the calls.
    const auto one = [&call](const auto& station) {
        if (station) call(*station);
    };
    (one(Stations::instance()), ...);
}

}  // namespace

QuarvelController::QuarvelController() { floorCtrlList_.reserve(30); }

QuarvelController::~QuarvelController() = default;

std::shared_ptr<QuarvelController> QuarvelController::instance() { return current().lock(); }

std::string QuarvelController::mapID() {
    std::string id;
    // World "1" stands in while the profile has no current world.
    if (UserProfileController::instance().mapIDSeq->tryGetContent(id)) return id;
    return std::string("1");
}

void QuarvelController::awake() { current() = selfAs<QuarvelController>(); }

void QuarvelController::onDestroy() {
    // Another root may have registered since, and its entry must stay.
    if (current().lock().get() == this) current().reset();
}

void QuarvelController::initialize() {
    eachStation<MapController, BankController, WarehouseController, ElevatorController, DeliveryController>(
        [](auto& station) { station.initialize(); });
    IdleCashController::instance().initialize();
    // The callback captures this, so the registration has to end before the root does; clear()
    // unregisters it.
    onNewFloorUnlockedReg_ = LumEngine::observable::BulkChangeExtension::registerUpdateOnly<std::string,
                                                                                             RecordPtr<FloorRecord>>(
        *UserProfileController::instance().floorRecordSet,
        [this](const std::string&, const RecordPtr<FloorRecord>& now, const RecordPtr<FloorRecord>& before) {
            // Reacts to a change from locked to unlocked in the current world. Both records must
            // be present, so a record that is added already unlocked does not count.
            if (now && before && !before->unlocked && now->unlocked && now->mapID == mapID()) onNewFloorUnlocked(now->row);
        });
}

Platform::Vector3 QuarvelController::startPosition() const {
    return floorSpawnStartPoint ? floorSpawnStartPoint->position() : transform()->position();
}

void QuarvelController::start_() {
    const Platform::Vector3 start = startPosition();
    std::int32_t index = 0;
    // Just the number of rows matters here: 30 rows give floors 1 to 30.
    for (const auto& row : MonsterRowInfoManager::instance()->allValues()) {
        static_cast<void>(row);
        createNewFloor(index++, start);
    }
    // Read after the floors are built, because updateElevatorFrame takes the drill's height from a
    // floor's position.
    const std::int32_t unlocked = getTotalUnlockedFloorNum();
    if (unlocked <= 0) {
        // With nothing unlocked the drill goes where a floor 0 would put it, one floor height
        // above floor 1. With start.y 0, floorHeight 4 and an offset of 1 that is 3, against -1
        // once floor 1 is open.
        updateDrillPos(start.y + floorHeight - drillPosYOffset);
        if (elevatorBase) elevatorBase->setActive(false);
    } else {
        updateElevatorFrame(unlocked);
    }
    // The stations start last, when every floor is in the list.
    eachStation<MapController, BankController, WarehouseController, ElevatorController, DeliveryController>(
        [](auto& station) { station.start_(); });
}

void QuarvelController::createNewFloor(std::int32_t floorIdx, Platform::Vector3 floorInitPos) {
    auto floor = FloorControllerPool::instance().getControllerInstance(FloorController::kPoolName);
    // Each floor lies one floorHeight below the one before: from y 10 with a height of 4, index 2
    // puts floor 3 at y 2.
    floor->transform()->setPosition(
        {floorInitPos.x, floorInitPos.y - floorHeight * static_cast<float>(floorIdx), floorInitPos.z});
    floor->initialize(floorIdx + 1);
    floor->sceneObject()->setActive(true);
    // Listed before start_, so a lookup by number made from there already finds the floor.
    floorCtrlList_.push_back(floor);
    floor->start_();
}

void QuarvelController::clear() {
    LumEngine::LogUtil::log("Clear Main Controller");
    // Unregistered first, so that no unlock reaches floors that are being taken down.
    if (onNewFloorUnlockedReg_) {
        onNewFloorUnlockedReg_->unregister();
        onNewFloorUnlockedReg_.reset();
    }
    eachStation<DeliveryController, ElevatorController, WarehouseController, BankController, MapController>(
        [](auto& station) { station.clear(); });
    IdleCashController::instance().clear();
    // Effects go back to their pools while the floors are still listed.
    ForceRecyclePoolableObjects();
    // A floor whose state machine has no current state has nothing to leave and is passed over.
    for (const auto& floor : floorCtrlList_)
        if (floor->stateMachine().currentState()) floor->stateMachine().forceGoToState(FloorStateID::CleanUp);
    // The next start_ appends to this list, so floors left in it would shift the new ones away
    // from their numbers.
    floorCtrlList_.clear();
}

const std::shared_ptr<FloorController>& QuarvelController::getFloorController(std::int32_t floor) const {
    // Valid numbers run from 1 to the total, so floor 0 throws, as does every number while the
    // mine is empty.
    if (floor < 1 || floor > getTotalFloorNum())
        throw LumEngine::IndexOutOfRangeException("Index was outside the bounds of the array.");
    return floorCtrlList_[static_cast<std::size_t>(floor - 1)];
}

std::int32_t QuarvelController::getTotalUnlockedFloorNum() { return getTotalUnlockedFloorNum(mapID()); }

std::int32_t QuarvelController::getTotalUnlockedFloorNum(const std::string& mapID) {
    return UserProfileController::instance().getTotalUnlockedFloorNum(mapID);
}

void QuarvelController::updateElevatorFrame(std::int32_t totalUnlockedFloorNum) {
    // A number outside the built floors leaves the drill where it is, but the elevator base is
    // shown all the same.
    if (totalUnlockedFloorNum >= 1 && totalUnlockedFloorNum <= getTotalFloorNum())
        updateDrillPos(getFloorController(totalUnlockedFloorNum)->transform()->position().y - drillPosYOffset);
    if (elevatorBase) elevatorBase->setActive(true);
}

void QuarvelController::updateDrillPos(float posY) {
    if (!drill) return;
    // Position is changed through a copy, so x and z are kept.
    auto position = drill->position();
    position.y = posY;
    drill->setPosition(position);
}

void QuarvelController::onNewFloorUnlocked(std::int32_t newFloor) {
    // An unlock can arrive before start_ has built the floors; it is then ignored here instead of
    // throwing in getFloorController.
    if (newFloor < 1 || newFloor > getTotalFloorNum()) return;
    getFloorController(newFloor)->onFloorUnlocked();
    // The floor below is still locked and has its display refreshed; the deepest floor has none
    // below it.
    if (newFloor < getTotalFloorNum()) getFloorController(newFloor + 1)->updateLockedFloorUI();
    updateElevatorFrame(newFloor);
}

void QuarvelController::setTower(const std::shared_ptr<const TowerItem>& tower, std::int32_t floor) {
    getFloorController(floor)->setTower(tower);
}

void QuarvelController::RecalculateAllAdjustedMonsterInfo() {
    for (const auto& floor : floorCtrlList_) floor->RecalulateAdjustedMonsterRowInfo();
}

void QuarvelController::AddPoolableObject(const std::shared_ptr<IRecyclable>& object) {
    if (!object) return;
    // An object is listed once however often it is added, so it is recycled once.
    if (std::find(poolableObjectList_.begin(), poolableObjectList_.end(), object) == poolableObjectList_.end())
        poolableObjectList_.push_back(object);
}

void QuarvelController::RemovePoolableObject(const IRecyclable* object) {
    // Compares raw pointers, so an effect can remove itself by passing this; an object that is not
    // listed is ignored.
    const auto at = std::find_if(poolableObjectList_.begin(), poolableObjectList_.end(),
                                 [object](const auto& listed) { return listed.get() == object; });
    if (at != poolableObjectList_.end()) poolableObjectList_.erase(at);
}

void QuarvelController::ForceRecyclePoolableObjects() {
    // Goes over a copy, because recycle() may call RemovePoolableObject and change the list during
    // the loop. The copy also keeps each object alive until its own call has returned.
    for (const auto& object : std::vector(poolableObjectList_)) object->recycle();
    poolableObjectList_.clear();
}

}  // namespace Brask::Quarvel
