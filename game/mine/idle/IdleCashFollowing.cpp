/*
 * Keeps the idle rates current by subscribing to the profile's record containers and to the
 * inventory, and by redoing only the part of the rates a change can touch. A bank, elevator or
 * floor change runs from that link to its world and then to the game total; boosts and purchases
 * touch the total alone, while weapon and tower changes redo the floors as well. All subscriptions
 * pass the same gate on the game-flow state and land in one registration group, which is emptied
 * before following starts again.
 */
#include "game/mine/idle/IdleCashController.h"

#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/inventory/TowerItem.h"
#include "game/profile/subscriptions/ConditionalBulkChangeExtension.h"
#include "game/shell/data/rows/SpaceshipRoomInfo.h"
#include "game/shell/flow/DevStateMachine.h"

// What the rates follow: one gated subscription per record kind, each
// instantiating its container's change machinery, in a unit apart from the
// rates' arithmetic.
namespace Brask::Quarvel {
namespace {

using LumEngine::datastructure::StringIntPair;
using Gate = ConditionalBulkChangeExtension;

// Changes made while the profile is built or rebuilt recompute nothing.
bool afterResetUser() {
    // Compares the enumerators by number, so the order in which TzState declares them decides the
    // outcome. The comparison is strict: changes made during Quarvel_ResetUser itself are still
    // ignored.
    return static_cast<std::int32_t>(DevStateMachine::instance().currentState()) >
           static_cast<std::int32_t>(TzState::Quarvel_ResetUser);
}

}  // namespace

void IdleCashController::initialize() {
    // Drops earlier subscriptions first; otherwise a second call would make each change recompute
    // twice.
    clear();
    auto& p = UserProfileController::instance();
    const Gate::Condition gate{[] { return afterResetUser(); }};
    using BankPtr = RecordPtr<BankRecord>;
    using ElevatorPtr = RecordPtr<ElevatorRecord>;
    using FloorPtr = RecordPtr<FloorRecord>;

    // The order matters: the world's rate is the least of its links, so the bank's new rate must
    // be stored before it, and the total reads the worlds. With floors at 50, bank at 30 and
    // elevator at 40 the world earns 30; a bank raised to 45 lifts it only to 40, the elevator's
    // rate.
    const auto bank = [this](const std::string&, const BankPtr& record) {
        updateBank(record->mapID, record->level);
        sumIdleCash(record->mapID);
        sumIdleCash();
    };
    // The update handler copies the `bank` lambda because it outlives this call.
    regs->addRegistration(Gate::registerWithCondition(*p.bankRecordSet, gate, bank, bank,
                                                      [bank](const std::string& key, const BankPtr& now, const BankPtr&) {
                                                          bank(key, now);
                                                      }));

    const auto elevator = [this](const std::string&, const ElevatorPtr& record) {
        updateElevator(record->mapID, record->level);
        sumIdleCash(record->mapID);
        sumIdleCash();
    };
    // An update that leaves the elevator's level unchanged recomputes nothing.
    regs->addRegistration(Gate::registerWithCondition(
        *p.elevatorRecordSet, gate, elevator, elevator,
        [elevator](const std::string& key, const ElevatorPtr& now, const ElevatorPtr& old) {
            if (now->level != old->level) elevator(key, now);
        }));

    const auto floor = [this](const std::string&, const FloorPtr& record) {
        storeFloor(record->mapID, record->row);
        sumIdleCash(record->mapID);
        sumIdleCash();
    };
    // A removed floor is stored as zero rather than erased, because GetFloorIdleCashRate would
    // compute a missing entry again.
    regs->addRegistration(Gate::registerWithCondition(
        *p.floorRecordSet, gate, floor,
        [this](const std::string&, const FloorPtr& record) {
            // The floor is gone: it earns nothing any more.
            idleCashOfEachFloor->upsert(StringIntPair(record->mapID, record->row), BigIntFloat::Zero());
            sumIdleCash(record->mapID);
            sumIdleCash();
        },
        [floor](const std::string& key, const FloorPtr& now, const FloorPtr& old) {
            // Level and character are the fields compared here: an unlocked floor going from level
            // 10 to 11 is recomputed, while an update that keeps both, or one to a locked floor,
            // is skipped.
            if (now->unlocked && (now->level != old->level || now->characterID != old->characterID)) floor(key, now);
        }));

    // World rates are stored before boosts, so a change of boost or purchase leaves them valid and
    // only the total is summed again.
    const LumEngine::concurrent::Procedure<> total([this] { sumIdleCash(); });
    regs->addRegistration(Gate::registerWithCondition(*p.boostMultiplierSeq, gate, total));
    regs->addRegistration(Gate::registerWithCondition(*p.purchaseRecordSeq, gate, total));
    const LumEngine::concurrent::Procedure<> everything([this] { updateIdleCash(); });
    regs->addRegistration(Gate::registerWithCondition(*p.weaponRecordSeq, gate, everything));

    // Picks the smallest recomputation that covers the room's bonus. A room without an info row
    // changes nothing.
    const auto room = [this](const std::string& roomID, const RecordPtr<SpaceShipRoomRecord>&) {
        SpaceshipInfoManager::Row info;
        if (!SpaceshipInfoManager::instance()->tryGetValue(roomID, info) || !info) return;
        switch (info->effectBonusType) {
            case RoomBuffType::towerRewardMultiplier:
            case RoomBuffType::damageIncrease: updateIdleCash(); return;
            // This bonus multiplies the total and is not part of any stored world rate.
            case RoomBuffType::increaseIdleCash: sumIdleCash(); return;
            // The flags stand for elevator first, then bank.
            case RoomBuffType::increaseElevatorLoad: updateEveryWorld(true, false); return;
            case RoomBuffType::increaseBankLoad: updateEveryWorld(false, true); return;
            case RoomBuffType::towerCoolDownReduction: return;
        }
    };
    regs->addRegistration(Gate::registerWithCondition(
        *p.spaceShipRoomRecordSet, gate, room, room,
        [room](const std::string& key, const RecordPtr<SpaceShipRoomRecord>& now,
               const RecordPtr<SpaceShipRoomRecord>&) { room(key, now); }));

    // Only towers enter the floor rates, so adding or removing any other item is ignored.
    const auto item = [this](const Platform::Guid&, const InventoryItemPtr& added) {
        if (added && added->type() == InventoryItemType::Tower) updateIdleCash();
    };
    regs->addRegistration(Gate::registerWithCondition(
        *InventoryController::instance().itemSet, gate, item, item,
        [this](const Platform::Guid&, const InventoryItemPtr& now, const InventoryItemPtr& old) {
            const auto tower = std::dynamic_pointer_cast<const TowerItem>(now);
            const auto before = std::dynamic_pointer_cast<const TowerItem>(old);
            // The casts give null for items that are not towers. A tower going from level 3 to 4
            // recomputes everything; an update at the same level does not.
            if (tower && (!before || tower->level != before->level)) updateIdleCash();
        }));
    following_ = true;
    // Runs outside the gate, so the rates reflect the present records without waiting for a first
    // change.
    updateIdleCash();
}

// May run with nothing registered, as it does at the start of a first initialize.
void IdleCashController::clear() {
    regs->unregister();
    following_ = false;
}

}  // namespace Brask::Quarvel
