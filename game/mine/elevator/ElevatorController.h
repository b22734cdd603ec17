#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/host/statemachine/MonoStateMachine.h"
#include "framework/host/statemachine/State.h"
#include "framework/observable/MutableSingleSeq.h"
#include "game/mine/StationCells.h"
#include "game/mine/character/BaseCharacterController.h"
#include "game/mine/elevator/ElevatorModifier.h"
#include "game/mine/elevator/ElevatorStateID.h"
#include "game/shell/numbers/BigIntFloat.h"
#include "platform/Transform.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

class ElevatorController;
class ElevatorUIPanel;
class FloorController;

// A state of the elevator's machine.
class ElevatorState : public LumGameEngine::State<ElevatorStateID> {
public:
    // The elevator on the same scene object.
    [[nodiscard]] ElevatorController& elevatorCtrl();

private:
    ElevatorController* elevatorCtrl_ = nullptr;  // a sibling component
};

class ElevatorStateMachine final : public LumGameEngine::MonoStateMachine<ElevatorStateID, ElevatorState> {};

// The worker that carries the floors' money up to the warehouse: rides
// down floor by floor from floor 1, loads from each pile until it is full or
// past the lowest unlocked floor, rides back up and unloads. Its place in
// the trip and its cargo are kept in the world's elevator record. One, in
// the battle scene. Main thread only.
class ElevatorController final : public BaseCharacterController<ElevatorStateMachine> {
public:
    using Modifier = ElevatorModifier;
    using ModifierSeq = LumEngine::observable::MutableSingleSeq<ElevatorModifier>;
    using MoneySeq = LumEngine::observable::MutableSingleSeq<mpz_class>;

    // Scene data: where the elevator starts and unloads, at the warehouse level.
    std::shared_ptr<Platform::Transform> elevatorStartPoint;

    ElevatorController();
    ~ElevatorController() override;

    // The elevator of the loaded battle scene; none before.
    [[nodiscard]] static std::shared_ptr<ElevatorController> instance();

    // Neutral modifier, the saved cargo, the panel refreshed.
    void initialize();
    // The machine starts in `Idle`, which begins a trip from the saved floor.
    void start_() override;
    // Into `CleanUp` when running; a change the machine refuses now is ignored.
    void clear();

    // Modifier.
    [[nodiscard]] Modifier modifier() const { return modifierSeq_->content(); }
    [[nodiscard]] float movingSpeedMultipler() const { return modifier().movingSpeedMultipler; }
    [[nodiscard]] float loadingSpeedMultipler() const { return modifier().loadingSpeedMultipler; }
    [[nodiscard]] float maxLoadMultipler() const { return modifier().maxLoadMultipler; }
    // The modifier := update(modifier), one notification. The numbers follow
    // at the next `UpdateStatus`.
    void updateElevatorModifier(const std::function<Modifier(const Modifier&)>& update);
    void updateMovingSpeedMultipler(float value);
    void updateLoadingSpeedMultipler(float value);
    void updateMaxLoadMultipler(float value);
    [[nodiscard]] const std::shared_ptr<ModifierSeq>& modifierSeq() const noexcept { return modifierSeq_; }

    // Cargo.
    [[nodiscard]] mpz_class currentMoneyLoaded() const { return currentMoneyLoadedSeq_->content(); }
    [[nodiscard]] const std::shared_ptr<MoneySeq>& currentMoneyLoadedSeq() const noexcept {
        return currentMoneyLoadedSeq_;
    }

    // The floor heading to or standing at; 0 is the warehouse level.
    [[nodiscard]] std::int32_t nextFloorNo() const noexcept { return nextFloorNo_; }
    void setCurrentFloor(std::int32_t floor) noexcept { nextFloorNo_ = floor; }
    void resetNextFloor() noexcept { nextFloorNo_ = 0; }
    void goToNextFloor() noexcept { ++nextFloorNo_; }

    // The trip's numbers, recomputed on entering `UpdateStatus` from the
    // world's elevator level and the modifier.
    void updateElevator();
    [[nodiscard]] const mpz_class& maxLoad() const noexcept { return maxLoad_; }
    [[nodiscard]] const BigIntFloat& loadingSpeed() const noexcept { return loadingSpeed_; }
    [[nodiscard]] float movingSpeed() const noexcept { return movingSpeed_; }

    // Rides: at the start point, toward a floor's stop point or back up.
    void moveToStartPoint();
    // Aims at floor nextFloorNo; false when that floor lies past the lowest
    // unlocked one (then the elevator rides up).
    [[nodiscard]] bool aimAtNextFloor();
    void aimAtStartPoint();
    // One frame of the ride; true on arrival.
    [[nodiscard]] bool move(float deltaTime);

    // Loading at floor nextFloorNo: the target is fixed when it starts; each
    // frame moves the whole part of speed × time; the end moves the whole
    // amount from the pile into the cargo. True when the cargo is then full.
    void startLoading();
    [[nodiscard]] bool loadingDone() const { return moneyLoaded_ == maxMoneyLoaded_; }
    void loadStep(float deltaTime);
    [[nodiscard]] bool finishLoading();
    // Saves the floor's pile and the cargo (leaving `LoadMoney`).
    void saveLoading();

    // Unloading into the warehouse; the end moves what was unloaded so far.
    void startUnloading();
    [[nodiscard]] bool unloadingDone() const { return moneyOffloaded_ == currentMoneyLoaded(); }
    void unloadStep(float deltaTime);
    void finishUnloading();

    // The saved floor of the current world.
    void saveCurrentFloor(std::int32_t floor) const;

    [[nodiscard]] const mpz_class& maxMoneyLoaded() const noexcept { return maxMoneyLoaded_; }
    [[nodiscard]] const mpz_class& moneyLoaded() const noexcept { return moneyLoaded_; }
    [[nodiscard]] const mpz_class& moneyOffloaded() const noexcept { return moneyOffloaded_; }
    [[nodiscard]] Platform::Vector3 nextDestPos() const noexcept { return nextDestPos_; }
    [[nodiscard]] const std::shared_ptr<ElevatorUIPanel>& uiPanel() const noexcept { return uiPanel_; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    [[nodiscard]] std::shared_ptr<FloorController> floorAt(std::int32_t floor) const;
    void setCargo(const mpz_class& cargo) { currentMoneyLoadedSeq_->setContent(cargo); }

    std::shared_ptr<ModifierSeq> modifierSeq_;
    std::shared_ptr<MoneySeq> currentMoneyLoadedSeq_;
    std::shared_ptr<ElevatorUIPanel> uiPanel_;
    std::int32_t nextFloorNo_ = 0;
    mpz_class maxLoad_;
    BigIntFloat loadingSpeed_;
    float movingSpeed_ = 0.0f;
    Platform::Vector3 nextDestPos_;
    mpz_class maxMoneyLoaded_;
    mpz_class moneyLoaded_;
    mpz_class moneyOffloaded_;
};

LUM_RECORD(ElevatorController, "Brask.Quarvel.ElevatorController", "game_mine", elevatorStartPoint)

}  // namespace Brask::Quarvel
