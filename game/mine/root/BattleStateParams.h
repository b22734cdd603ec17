#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "framework/host/statemachine/StateParam.h"
#include "game/profile/inventory/ManagerItem.h"
#include "game/profile/inventory/TowerItem.h"

namespace Brask::Quarvel {

// The world the battle initialisation builds.
struct BattleInitializationStateParam final : LumEngine::StateParam {
    explicit BattleInitializationStateParam(std::string id) : mapID(std::move(id)) {}
    std::string mapID;
};

// The world to build after the clean-up.
struct BattleCleanUpStateParam final : LumEngine::StateParam {
    explicit BattleCleanUpStateParam(std::string id) : nextMapID(std::move(id)) {}
    std::string nextMapID;
};

// What another screen chose for the mine.
LUM_ENUM(BattleStateParamType, std::int32_t, TowerSelected = 0, BankManagerSelected = 1, ElevatorManagerSelected = 2,
         EquipAll = 3, UnequipAll = 4)

// A choice handed to `Quarvel_Battle`.
struct BattleStateParam : LumEngine::StateParam {
    [[nodiscard]] virtual BattleStateParamType type() const = 0;
};

// A tower for a floor (none: take the floor's tower off).
struct BattleStateTowerSelectedParam final : BattleStateParam {
    BattleStateTowerSelectedParam(TowerItemPtr t, std::int32_t f) : tower(std::move(t)), floor(f) {}
    [[nodiscard]] BattleStateParamType type() const override { return BattleStateParamType::TowerSelected; }
    TowerItemPtr tower;
    std::int32_t floor = 0;
};

struct BattleStateBankManagerSelectedParam final : BattleStateParam {
    explicit BattleStateBankManagerSelectedParam(BankManagerItemPtr m) : bankManager(std::move(m)) {}
    [[nodiscard]] BattleStateParamType type() const override { return BattleStateParamType::BankManagerSelected; }
    BankManagerItemPtr bankManager;
};

struct BattleStateElevatorManagerSelectedParam final : BattleStateParam {
    explicit BattleStateElevatorManagerSelectedParam(ElevatorManagerItemPtr m) : elevatorManager(std::move(m)) {}
    [[nodiscard]] BattleStateParamType type() const override { return BattleStateParamType::ElevatorManagerSelected; }
    ElevatorManagerItemPtr elevatorManager;
};

// Managers (either may be none) and towers for the free floors, deepest first.
struct BattleStateEquipAllSelectedParam final : BattleStateParam {
    [[nodiscard]] BattleStateParamType type() const override { return BattleStateParamType::EquipAll; }
    BankManagerItemPtr bankManager;
    ElevatorManagerItemPtr elevatorManager;
    std::vector<TowerItemPtr> towerItemList;
};

struct BattleStateUnequipAllSelectedParam final : BattleStateParam {
    [[nodiscard]] BattleStateParamType type() const override { return BattleStateParamType::UnequipAll; }
};

}  // namespace Brask::Quarvel
