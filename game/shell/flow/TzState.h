#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"

namespace Brask::Quarvel {

// The game-flow states. Rules compare them by number: 1 to 8 are the
// start-up, from 11 on the battle initialisation is over, the mine's screens
// are 12 and above, and from 13 on power saving lies behind. Fixed numbering.
LUM_ENUM(TzState, std::int32_t, None = 0, Bootstrapping = 1, InfoLoad = 2, VersionCheck = 3, AssetbundleDownload = 4,
         UILoad = 5, BankLoad = 6, Initialization = 7, TutorialCheck = 8, Quarvel_ResetUser = 9,
         Quarvel_BattleInitialization = 10, Quarvel_IdleCashGain = 11, Quarvel_PowerSaving = 12, Quarvel_Battle = 13,
         Quarvel_BattleCleanUp = 14, Quarvel_BountyCombatInitialization = 15, Quarvel_BountyCombat = 16,
         Quarvel_TowerInventory = 17, Quarvel_BankManagerInventory = 18, Quarvel_ElevatorManagerInventory = 19,
         Quarvel_TowerUpgrade = 20, Quarvel_FloorUpgrade = 21, Quarvel_ElevatorUpgrade = 22, Quarvel_BankUpgrade = 23,
         Quarvel_Gacha = 24, Quarvel_BoostInventory = 25, Quarvel_Shop = 26, Quarvel_WorldMap = 27,
         Quarvel_Options = 28, Quarvel_Prestige = 29, Quarvel_MineOverview = 30, Quarvel_WeaponSelection = 31,
         Quarvel_SpaceShip = 32, Quarvel_Chest = 33, Quarvel_Expedition = 34, Quarvel_BountyMission = 35,
         Quarvel_Invasion = 36)

// The state's number, for the rules that compare states.
[[nodiscard]] constexpr std::int32_t stateNumber(TzState state) noexcept { return static_cast<std::int32_t>(state); }

}  // namespace Brask::Quarvel
