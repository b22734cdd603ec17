#pragma once

#include <gmpxx.h>

#include <memory>

#include "framework/host/statemachine/MonoStateMachine.h"
#include "framework/host/statemachine/State.h"
#include "framework/observable/MutableSingleSeq.h"
#include "game/mine/character/CharacterPools.h"
#include "game/mine/character/PoolableCharacterController.h"
#include "game/mine/delivery/TransporterStateID.h"
#include "game/shell/numbers/BigIntFloat.h"
#include "platform/Vector3.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

class TransporterController;
class TransporterUIPanel;

// A state of a transporter's machine.
class TransporterState : public LumGameEngine::State<TransporterStateID> {
public:
    // The transporter on the same scene object.
    [[nodiscard]] TransporterController& transporterCtrl();

private:
    TransporterController* transporterCtrl_ = nullptr;  // a sibling component
};

class TransporterStateMachine final : public LumGameEngine::MonoStateMachine<TransporterStateID, TransporterState> {};

// One transporter: walks to the warehouse, reserves and loads a share of its
// free money, walks back and unloads it into the bank. Its cargo is never
// saved. Pooled; owned by the delivery controller while the mine runs. Main
// thread only.
class TransporterController final : public PoolableCharacterController<TransporterStateMachine> {
public:
    using MoneySeq = LumEngine::observable::MutableSingleSeq<mpz_class>;
    static constexpr const char* kPoolName = "Transporter";

    TransporterController();
    ~TransporterController() override;

    // The two ends of its road: the bank end (where it starts) and the warehouse end.
    void setRoad(Platform::Vector3 bankEnd, Platform::Vector3 warehouseEnd);
    // An empty cargo.
    void initialize();
    // The walk's numbers, recomputed on entering `UpdateStatus` from the
    // world's bank level and the delivery modifier.
    void updateTransporter();

    // Walks: aims at one end (mirrored toward the warehouse), one frame of walking.
    void aimAtWarehouse();
    void aimAtBank();
    [[nodiscard]] bool move(float deltaTime);
    void setMoving(bool moving);

    // Loading at the warehouse: reserves min(free money, capacity) on entry;
    // the end takes what was loaded from the warehouse into the cargo.
    void startLoading();
    [[nodiscard]] bool loadingDone() const { return moneyLoaded_ == maxMoneyLoaded_; }
    void loadStep(float deltaTime);
    void finishLoading();
    // Unloading into the bank; the end credits what was unloaded.
    void startUnloading();
    [[nodiscard]] bool unloadingDone() const { return moneyOffloaded_ == currentMoneyLoaded(); }
    void unloadStep(float deltaTime);
    void finishUnloading();

    [[nodiscard]] mpz_class currentMoneyLoaded() const { return currentMoneyLoadedSeq_->content(); }
    [[nodiscard]] const std::shared_ptr<MoneySeq>& currentMoneyLoadedSeq() const noexcept {
        return currentMoneyLoadedSeq_;
    }
    [[nodiscard]] const mpz_class& maxLoad() const noexcept { return maxLoad_; }
    [[nodiscard]] const BigIntFloat& loadingSpeed() const noexcept { return loadingSpeed_; }
    [[nodiscard]] float movingSpeed() const noexcept { return movingSpeed_; }
    [[nodiscard]] const mpz_class& maxMoneyLoaded() const noexcept { return maxMoneyLoaded_; }
    [[nodiscard]] const mpz_class& moneyLoaded() const noexcept { return moneyLoaded_; }
    [[nodiscard]] Platform::Vector3 moveInitPos() const noexcept { return moveInitPos_; }
    [[nodiscard]] Platform::Vector3 moveDestPos() const noexcept { return moveDestPos_; }
    [[nodiscard]] float moveDistance() const noexcept { return moveDistance_; }
    [[nodiscard]] const std::shared_ptr<TransporterUIPanel>& transporterUIPanel() const noexcept {
        return transporterUIPanel_;
    }
    // Whether its machine stands in `LoadMoney`.
    [[nodiscard]] bool isLoading() const;

protected:
    void awake() override;

private:
    void setCargo(const mpz_class& cargo) { currentMoneyLoadedSeq_->setContent(cargo); }

    std::shared_ptr<MoneySeq> currentMoneyLoadedSeq_;
    std::shared_ptr<TransporterUIPanel> transporterUIPanel_;
    Platform::Vector3 moveInitPos_;
    Platform::Vector3 moveDestPos_;
    float moveDistance_ = 0.0f;
    mpz_class maxLoad_;
    BigIntFloat loadingSpeed_;
    float movingSpeed_ = 0.0f;
    Platform::Vector3 nextDestPos_;
    mpz_class maxMoneyLoaded_;
    mpz_class moneyLoaded_;
    mpz_class moneyOffloaded_;
};

LUM_RECORD(TransporterController, "Brask.Quarvel.TransporterController", "game_mine")

using TransporterControllerPool = CharacterPools<TransporterController>;
// Instantiated once, in TransporterControllerPool.cpp.
extern template class CharacterPools<TransporterController>;

}  // namespace Brask::Quarvel
