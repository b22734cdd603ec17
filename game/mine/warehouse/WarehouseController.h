#pragma once

#include <gmpxx.h>

#include <functional>
#include <memory>

#include "framework/observable/MutableSingleSeq.h"
#include "game/mine/StationCells.h"
#include "game/mine/managers/ManagerSlot.h"
#include "game/mine/warehouse/WarehouseModifier.h"
#include "platform/Behaviour.h"
#include "platform/Transform.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

class WarehouseUIPanel;

// The station between the elevator and the transporters: keeps the money
// the elevator unloads until transporters fetch it, with the part that
// loading transporters have reserved held back; the post of the elevator
// manager and the holder of the elevator upgrade discount. One, in the
// battle scene. Main thread only.
class WarehouseController final : public Platform::Behaviour {
public:
    using Modifier = WarehouseModifier;
    using ModifierSeq = LumEngine::observable::MutableSingleSeq<WarehouseModifier>;
    using MoneySeq = LumEngine::observable::MutableSingleSeq<mpz_class>;

    // Scene data: where the elevator manager stands.
    std::shared_ptr<Platform::Transform> elevatorManagerSpawnPoint;

    WarehouseController();
    ~WarehouseController() override;

    // The warehouse of the loaded battle scene; none before.
    [[nodiscard]] static std::shared_ptr<WarehouseController> instance();

    // Neutral modifier, the saved money, no hold, the panel refreshed.
    void initialize();
    // The world's recorded elevator manager takes its post.
    void start_();
    // The manager into its clean-up; the post and its queue emptied.
    void clear();

    // The money pile. Reservations are never saved: a rebuilt mine holds nothing.
    void loadMoney(const mpz_class& amount);
    [[nodiscard]] mpz_class getFreeMoney() const { return currentMoneyStored() - moneyHold_; }
    void holdMoney(const mpz_class& amount) { moneyHold_ += amount; }
    // A reserved amount leaves: stored and held both shrink by it.
    void offloadMoney(const mpz_class& amount);
    [[nodiscard]] bool isMoneyLeft() const { return currentMoneyStored() >= 1; }
    [[nodiscard]] mpz_class currentMoneyStored() const { return currentMoneyStoredSeq_->content(); }
    [[nodiscard]] const mpz_class& moneyHold() const noexcept { return moneyHold_; }
    [[nodiscard]] const std::shared_ptr<MoneySeq>& currentMoneyStoredSeq() const noexcept {
        return currentMoneyStoredSeq_;
    }

    // The manager post (none empties it; the one-argument form is not at start-up).
    void setElevatorManager(const ElevatorManagerItemPtr& item, bool onInit = false) {
        slot_.setManager(item, onInit);
    }
    void onElevatorManagerRemoved(ElevatorManagerController& manager) { slot_.onRemoved(manager); }
    [[nodiscard]] bool isElevatorManagerExist() const noexcept { return slot_.exists(); }
    [[nodiscard]] const std::shared_ptr<ElevatorManagerController>& elevatorManagerCtrl() const noexcept {
        return slot_.manager();
    }
    [[nodiscard]] const ElevatorManagerItemPtr& nextSpawnElevatorManager() const noexcept { return slot_.next(); }
    void invokeElevatorManagerSkill() { slot_.invokeSkill(); }

    // The elevator upgrade discount.
    [[nodiscard]] float upgradeCostMultipler() const { return modifierSeq_->content().upgradeCostMultipler; }
    void updateWarehouseModifier(const std::function<Modifier(const Modifier&)>& update);
    void updateUpgradeCostMultipler(float value);
    [[nodiscard]] const std::shared_ptr<ModifierSeq>& modifierSeq() const noexcept { return modifierSeq_; }

    [[nodiscard]] const std::shared_ptr<WarehouseUIPanel>& uiPanel() const noexcept { return uiPanel_; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    std::shared_ptr<ModifierSeq> modifierSeq_;
    std::shared_ptr<MoneySeq> currentMoneyStoredSeq_;
    std::shared_ptr<WarehouseUIPanel> uiPanel_;
    ManagerSlot<ManagerStation::Elevator> slot_;
    mpz_class moneyHold_;
};

LUM_RECORD(WarehouseController, "Brask.Quarvel.WarehouseController", "game_mine", elevatorManagerSpawnPoint)

}  // namespace Brask::Quarvel
