#pragma once

#include <memory>
#include <string_view>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/host/statemachine/MonoStateMachine.h"
#include "framework/host/statemachine/State.h"
#include "game/mine/character/CharacterPools.h"
#include "game/mine/character/PoolableCharacterController.h"
#include "game/mine/managers/ManagerStateID.h"
#include "game/profile/inventory/ManagerItem.h"
#include "game/shell/data/rows/ManagerRows.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

template <ManagerStation station>
class ManagerController;

// A state of a manager character's machine.
template <ManagerStation station>
class ManagerState : public LumGameEngine::State<ManagerStateID<station>> {
public:
    // The manager on the same scene object.
    [[nodiscard]] ManagerController<station>& managerCtrl();

private:
    ManagerController<station>* managerCtrl_ = nullptr;  // a sibling component
};

template <ManagerStation station>
class ManagerStateMachine final
    : public LumGameEngine::MonoStateMachine<ManagerStateID<station>, ManagerState<station>> {};

// A manager standing at its station (the elevator manager at the warehouse,
// the bank manager at the bank): shows an owned manager and runs its timed
// skill, which replaces one multiplier of the chain with the row's value
// while it runs. The skill's times are the item's wall-clock stamps, so a
// character spawned again resumes where the skill stands. Pooled. Main
// thread only.
template <ManagerStation station>
class ManagerController final : public PoolableCharacterController<ManagerStateMachine<station>> {
    using Base = PoolableCharacterController<ManagerStateMachine<station>>;

public:
    using Item = ManagerItem<station>;
    using ItemPtr = std::shared_ptr<const Item>;
    using Info = ManagerInfo<station>;
    using StateID = ManagerStateID<station>;
    // The asset name of the station's manager pool.
    static constexpr std::string_view kPoolName =
        station == ManagerStation::Elevator ? "ElevatorManager33" : "BankManager33";

    ManagerController();
    ~ManagerController() override;

    // The owned manager shown.
    void initManager(const ItemPtr& item) { item_ = item; }
    [[nodiscard]] const ItemPtr& manager() const noexcept { return item_; }
    // The manager's table row; none (logged by the table) for an unknown id.
    [[nodiscard]] std::shared_ptr<const Info> info() const;

    // Sets the multiplier of the row's skill to the row's value / back to 1.
    void applySkill();
    void removeSkill();
    // Applies the skill; unless onSpawn (a running skill resumed), stamps
    // its start on the owned item; then on to `Skill`.
    void startSkill(bool onSpawn);
    void onSkillEnd() { removeSkill(); }

    void playSpawnAnim() {}
    void playRemoveAnim() {}
    [[nodiscard]] bool isSpawnAnimEnd() const { return true; }
    [[nodiscard]] bool isRemoveAnimEnd() const { return true; }

protected:
    void awake() override;

private:
    void applySkillValue(bool starting);

    ItemPtr item_;
    LumEngine::concurrent::RegistrationPtr onManagerUpdatedReg_;
};

extern template class ManagerState<ManagerStation::Elevator>;
extern template class ManagerState<ManagerStation::Bank>;
extern template class ManagerController<ManagerStation::Elevator>;
extern template class ManagerController<ManagerStation::Bank>;

using ElevatorManagerController = ManagerController<ManagerStation::Elevator>;
using BankManagerController = ManagerController<ManagerStation::Bank>;
using ElevatorManagerStateMachine = ManagerStateMachine<ManagerStation::Elevator>;
using BankManagerStateMachine = ManagerStateMachine<ManagerStation::Bank>;
using ElevatorManagerControllerPool = CharacterPools<ElevatorManagerController>;
using BankManagerControllerPool = CharacterPools<BankManagerController>;
// Both instantiated once, in ManagerControllerPools.cpp.
extern template class CharacterPools<ElevatorManagerController>;
extern template class CharacterPools<BankManagerController>;

LUM_RECORD(ElevatorManagerController, "Brask.Quarvel.ElevatorManagerController", "game_mine")
LUM_RECORD(BankManagerController, "Brask.Quarvel.BankManagerController", "game_mine")

}  // namespace Brask::Quarvel
