/*
 * Fills the mine overview's manager row for the bank or the elevator with one template; what
 * differs between the stations sits in two specializations of a file-local struct. create() makes
 * a row without a card, subscribes it and writes the first rate, and showAssigned() then puts in
 * the manager, the state and the level. Two callbacks, one on the station's rate map and one on
 * the current world's ID, end in UpdateIdleCashRate(). They leave card, state and level alone, so
 * showAssigned() has to run again when those change.
 */
#include "game/screens/overview/OverviewManagerItemUI.h"

#include "framework/observable/BulkChangeExtension.h"
#include "game/mine/bank/BankController.h"
#include "game/mine/idle/IdleCashController.h"
#include "game/mine/root/QuarvelController.h"
#include "game/mine/warehouse/WarehouseController.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"

namespace Brask::Quarvel {
namespace {

// The station's post, rates and level.
template <ManagerStation station>
struct OverviewStation;

template <>
struct OverviewStation<ManagerStation::Bank> {
    static BankManagerItemPtr standing() {
        const auto post = BankController::instance();
        // A missing controller, manager or manager controller all come out as null, so the caller
        // tests once for an empty post.
        if (!post || !post->isBankManagerExist() || !post->bankManagerCtrl()) return nullptr;
        const auto& shown = post->bankManagerCtrl()->manager();
        // The post's copy is the one it spawned with; the inventory's knows the latest skill start.
        const auto latest = shown ? InventoryController::instance().getBankManagerItem(shown->itemID) : nullptr;
        // When the inventory returns nothing for the ID, the post's own copy is still shown.
        return latest ? latest : shown;
    }
    // The live map by reference, because follow() subscribes to it; a copy would never report a
    // change.
    static IdleCashController::RateMap& rates() { return *IdleCashController::instance().idleCashOfEachBank; }
    static BigIntFloat rate(const std::string& worldID) {
        return IdleCashController::instance().GetBankIdleCashRate(worldID);
    }
    static std::int32_t level(const std::string& worldID) {
        return UserProfileController::instance().getBankLevel(worldID);
    }
};

// The elevator's manager is found at the warehouse's controller, while its rate and level are kept
// under the elevator's own names.
template <>
struct OverviewStation<ManagerStation::Elevator> {
    static ElevatorManagerItemPtr standing() {
        const auto post = WarehouseController::instance();
        if (!post || !post->isElevatorManagerExist() || !post->elevatorManagerCtrl()) return nullptr;
        const auto& shown = post->elevatorManagerCtrl()->manager();
        const auto latest = shown ? InventoryController::instance().getElevatorManagerItem(shown->itemID) : nullptr;
        return latest ? latest : shown;
    }
    static IdleCashController::RateMap& rates() { return *IdleCashController::instance().idleCashOfEachElevator; }
    static BigIntFloat rate(const std::string& worldID) {
        return IdleCashController::instance().GetElevatorIdleCashRate(worldID);
    }
    static std::int32_t level(const std::string& worldID) {
        return UserProfileController::instance().getElevatorLevel(worldID);
    }
};

}  // namespace

template <ManagerStation station>
std::shared_ptr<OverviewManagerItemUI<station>> OverviewManagerItemUI<station>::create() {
    auto row = InventoryItemUIBase::make<OverviewManagerItemUI>(typename ManagerItemUI<station>::ItemPtr());
    row->follow();
    // Written by hand so that the label has a rate before the first change is reported.
    row->UpdateIdleCashRate(QuarvelController::mapID());
    return row;
}

template <ManagerStation station>
void OverviewManagerItemUI<station>::follow() {
    using LumEngine::observable::BulkChangeExtension;
    // The row lives as long as its panel, the program: the callbacks may hold it by `this`.
    onRateReg_ = BulkChangeExtension::registerNewValue<std::string, BigIntFloat>(
        OverviewStation<station>::rates(), [this](const std::string& worldID, const BigIntFloat&, const BigIntFloat&) {
            // The map has entries for other worlds too, and a change there must not overwrite the
            // current world's rate.
            if (worldID == QuarvelController::mapID()) UpdateIdleCashRate(worldID);
        });
    // Without this second subscription the row would keep the old world's rate after a move until
    // the new world's entry changed.
    onWorldReg_ = BulkChangeExtension::registerUpdateOnly<std::int32_t, std::string>(
        *UserProfileController::instance().mapIDSeq,
        [this](std::int32_t, const std::string& worldID, const std::string&) { UpdateIdleCashRate(worldID); });
}

template <ManagerStation station>
void OverviewManagerItemUI<station>::UpdateIdleCashRate(const std::string& worldID) {
    this->set(currencySpeedLabel, std::make_shared<const BigIntFloat>(OverviewStation<station>::rate(worldID)));
}

template <ManagerStation station>
void OverviewManagerItemUI<station>::showAssigned() {
    const auto manager = OverviewStation<station>::standing();
    // Card and state come from the same pointer, so an `exist` row cannot be left with a null
    // manager.
    this->updateItem(manager);
    this->setState(manager ? assignedItemExistState::exist : assignedItemExistState::empty);
    // Written for an empty post too: the level belongs to the station, not to its manager.
    this->set(levelLabel, std::to_string(OverviewStation<station>::level(QuarvelController::mapID())));
}

// These match the header's extern declarations. Another station needs its own specialization
// above, an extern line and an instantiation here.
template class OverviewManagerItemUI<ManagerStation::Bank>;
template class OverviewManagerItemUI<ManagerStation::Elevator>;

}  // namespace Brask::Quarvel
