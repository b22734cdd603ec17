/*
 * Fixes at compile time which tables the game loads and in what order, as a list of types instead
 * of a container of objects. The walk is a fold over the comma operator, which calls the callable
 * once per type, strictly from left to right. ConfigDataLoader uses it to collect the managers and
 * to reset them. A table's position therefore decides when its load starts and which failure is
 * reported when several tables fail. A manager left out of the list is neither loaded nor reset by
 * that loader, even if its header is included here.
 */
#pragma once

#include <cstddef>

#include "game/shell/data/TipsInfo.h"
#include "game/shell/data/rows/AchievementTypeInfo.h"
#include "game/shell/data/rows/BankLevelInfo.h"
#include "game/shell/data/rows/BankManagerInfo.h"
#include "game/shell/data/rows/BankManagerPurchaseInfo.h"
#include "game/shell/data/rows/BountyMissionInfo.h"
#include "game/shell/data/rows/BundleInfo.h"
#include "game/shell/data/rows/ChestInfo.h"
#include "game/shell/data/rows/DailyLimitInfo.h"
#include "game/shell/data/rows/DailyRewardInfo.h"
#include "game/shell/data/rows/ElevatorLevelInfo.h"
#include "game/shell/data/rows/ElevatorManagerInfo.h"
#include "game/shell/data/rows/ElevatorManagerPurchaseInfo.h"
#include "game/shell/data/rows/ExpeditionInfo.h"
#include "game/shell/data/rows/GachaInfo.h"
#include "game/shell/data/rows/IapInfo.h"
#include "game/shell/data/rows/MonsterLevelInfo.h"
#include "game/shell/data/rows/MonsterRowInfo.h"
#include "game/shell/data/rows/RarityDpsInfo.h"
#include "game/shell/data/rows/SpaceshipRoomInfo.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/data/rows/TowerLevelInfo.h"
#include "game/shell/data/rows/TowerPrestiegeInfo.h"
#include "game/shell/data/rows/TowerPriceInfo.h"
#include "game/shell/data/rows/WeaponInfo.h"
#include "game/shell/data/rows/WeaponLevelInfo.h"
#include "game/shell/data/rows/WorldInfo.h"
#include "game/shell/data/rows/WorldPrestigeInfo.h"
#include "game/shell/localization/LocalizationInfoManager.h"

namespace Brask::Quarvel {

// A list of table managers, walked in order by `forEach`.
template <class... Tables>
struct TableList {
    // Counted by the compiler, so it follows the list when a table is added or removed:
    // TableList<A, B> gives 2 and an empty list gives 0. ConfigDataLoader reserves its vector with
    // it.
    static constexpr std::size_t size = sizeof...(Tables);

    // Calls fn.template operator()<Table>() for every table, in list order.
    template <class Fn>
    static void forEach(Fn&& fn) {
        (fn.template operator()<Tables>(), ...);
    }
};

// The game's 29 shipped tables, in load order.
using GameTables =
    TableList<BankLevelInfoManager, BankManagerInfoManager, ElevatorLevelInfoManager, ElevatorManagerInfoManager,
              MonsterLevelInfoManager, MonsterRowInfoManager, TowerInfoManager, TowerLevelInfoManager,
              TowerPrestiegeInfoManager, WorldInfoManager, GachaInfoManager, BankManagerPurchaseInfoManager,
              ElevatorManagerPurchaseInfoManager, IapInfoManager, DailyRewardInfoManager, PrestigeInfoManager,
              SpaceshipInfoManager, WeaponInfoManager, WeaponLevelInfoManager, LocalizationInfoManager,
              ChestInfoManager, BundleInfoManager, ExpeditionInfoManager, TipsInfoManager, TowerPriceInfoManager,
              AchievementInfoManager, BountyMissionInfoManager, DailyLimitInfoManager, RarityDpsInfoManager>;

}  // namespace Brask::Quarvel
