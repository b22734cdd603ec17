/*
 * Keeps the battle scene's transporters in step with the bank level and tells the warehouse when
 * its teleporter runs. awake() registers the controller for instance(), initialize() starts
 * listening to bank records, start_() fills the road and clear() undoes both. Transporters come
 * from their pool by way of createNewTransporter(), at the start as well as after an upgrade, and
 * the list shared by these methods decides how many are missing and who else is loading. The
 * transporters report back here as they enter and leave loading.
 */
#include "game/mine/delivery/DeliveryController.h"

#include "framework/foundation/LumException.h"
#include "framework/observable/BulkChangeExtension.h"
#include "game/mine/MineCells.h"
#include "game/mine/adjusted/AdjustedBankLevelInfo.h"
#include "game/mine/delivery/TransporterController.h"
#include "game/mine/root/QuarvelController.h"
#include "game/mine/warehouse/WarehouseController.h"
#include "game/mine/warehouse/WarehouseUIPanel.h"
#include "game/profile/UserProfileController.h"

namespace Brask::Quarvel {

namespace {

// Weak, so that this global entry does not keep the controller alive; once the controller is gone,
// lock() gives null.
std::weak_ptr<DeliveryController>& current() {
    static std::weak_ptr<DeliveryController> delivery;
    return delivery;
}

[[nodiscard]] std::int32_t transportersOfLevel(std::int32_t level) {
    return AdjustedBankLevelInfo::GetAdjustedBankLevelInfo(level, QuarvelController::mapID())->transporter();
}

// Does nothing while no warehouse exists.
void setTeleporter(bool on) {
    if (const auto warehouse = WarehouseController::instance()) warehouse->uiPanel()->setOffloadMoneyAnimEnabled(on);
}

}  // namespace

DeliveryController::DeliveryController() : modifierSeq_(ModifierSeq::create(Modifier{})) {
    transporterCtrlList_.reserve(3);
}

DeliveryController::~DeliveryController() = default;

std::shared_ptr<DeliveryController> DeliveryController::instance() { return current().lock(); }

void DeliveryController::awake() { current() = selfAs<DeliveryController>(); }

void DeliveryController::onDestroy() {
    // Compared first, so that a controller destroyed late does not wipe the entry of another one
    // that has registered since.
    if (current().lock().get() == this) current().reset();
}

void DeliveryController::initialize() {
    onBankUpgradedReg_ = LumEngine::observable::BulkChangeExtension::registerUpdateOnly<std::string,
                                                                                       RecordPtr<BankRecord>>(
        *UserProfileController::instance().bankRecordSet,
        [this](const std::string& mapID, const RecordPtr<BankRecord>& now, const RecordPtr<BankRecord>& before) {
            // Skips other worlds, a removed record (no `now`) and changes that leave the level
            // alone, such as 5 to 5. A record without a predecessor counts as an upgrade. The
            // callback holds a bare `this`, so clear() has to unregister it while the controller
            // lives.
            if (mapID != QuarvelController::mapID() || !now || (before && before->level == now->level)) return;
            updateTransporter(*now);
        });
    modifierSeq_->setContent(Modifier{});
}

// Adds the level's full number without counting those already listed, so clear() belongs between
// two starts.
void DeliveryController::start_() { createNewTransporter(getMaxTransporter()); }

std::int32_t DeliveryController::getMaxTransporter() const {
    return transportersOfLevel(UserProfileController::instance().getBankLevel(QuarvelController::mapID()));
}

void DeliveryController::createNewTransporter(std::int32_t n) {
    const Platform::Vector3 bankEnd = transporterSpawnPoint ? transporterSpawnPoint->position() : transform()->position();
    // Without a warehouse end the road shrinks to a single point, the bank end.
    const Platform::Vector3 warehouseEnd = transporterMoveDest ? transporterMoveDest->position() : bankEnd;
    for (std::int32_t idx = 0; idx < n; ++idx) {
        auto transporter = TransporterControllerPool::instance().getControllerInstance(TransporterController::kPoolName);
        transporter->transform()->setPosition(bankEnd);
        transporter->setRoad(bankEnd, warehouseEnd);
        transporter->initialize();
        transporter->sceneObject()->setActive(true);
        transporterCtrlList_.push_back(transporter);
        // With n = 3 they stand at 0, 1/3 and 2/3 of the way, so none starts at the warehouse end;
        // a single one added by an upgrade starts at the bank. The casts matter: integer division
        // would give 0 for every index.
        transporter->transform()->setPosition(bankEnd + (warehouseEnd - bankEnd) * (static_cast<float>(idx) /
                                                                                   static_cast<float>(n)));
        transporter->start_();
        static_cast<void>(transporter->stateMachine().tryGoToState(TransporterStateID::Idle));
    }
}

// Three at the new level and two listed gives one more. A lower level gives a negative number, and
// nobody is taken away.
void DeliveryController::updateTransporter(const BankRecord& record) {
    const std::int32_t missing =
        transportersOfLevel(record.level) - static_cast<std::int32_t>(transporterCtrlList_.size());
    if (missing > 0) createNewTransporter(missing);
}

void DeliveryController::clear() {
    // Unregistered first, so no bank upgrade can add transporters while the list is being emptied.
    if (onBankUpgradedReg_) {
        onBankUpgradedReg_->unregister();
        onBankUpgradedReg_.reset();
    }
    // Walks a copy, so the loop stays valid even if a state change touches the list.
    for (const auto& transporter : std::vector(transporterCtrlList_)) {
        if (!transporter->stateMachine().currentState()) continue;
        try {
            // Entering `CleanUp` recycles the transporter; if the change throws, the handler below
            // recycles it directly, and the loop goes on to the rest.
            transporter->stateMachine().forceGoToState(TransporterStateID::CleanUp);
        } catch (const LumEngine::LumException&) {
            transporter->recycle();
        }
    }
    transporterCtrlList_.clear();
}

// The caller is left out, so the answer does not depend on whether its own machine has already
// changed state.
bool DeliveryController::anotherLoading(const TransporterController& except) const {
    for (const auto& transporter : transporterCtrlList_)
        if (transporter.get() != &except && transporter->isLoading()) return true;
    return false;
}

void DeliveryController::startLoadMoneyFromWarehouse(const TransporterController& transporter) {
    if (!anotherLoading(transporter)) setTeleporter(true);
}

// If A and B both load and A ends first, the teleporter stays on for B; B's end switches it off.
void DeliveryController::endLoadMoneyFromWarehouse(const TransporterController& transporter) {
    if (!anotherLoading(transporter)) setTeleporter(false);
}

void DeliveryController::updateDeliveryModifier(const std::function<Modifier(const Modifier&)>& update) {
    modifierSeq_->setContent(update(modifierSeq_->content()));
}

void DeliveryController::updateTransporterMovingSpeedMultipler(float value) {
    setCellField(*modifierSeq_, &Modifier::transporterMovingSpeedMultipler, value);
}

void DeliveryController::updateTransporterLoadingSpeedMultipler(float value) {
    setCellField(*modifierSeq_, &Modifier::transporterLoadingSpeedMultipler, value);
}

void DeliveryController::updateTransporterMaxLoadMultipler(float value) {
    setCellField(*modifierSeq_, &Modifier::transporterMaxLoadMultipler, value);
}

}  // namespace Brask::Quarvel
