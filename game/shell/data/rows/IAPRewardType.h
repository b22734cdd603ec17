#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"
#include "game/shell/data/GameTable.h"

namespace Brask::Quarvel {

// What a reward grants; also the names that head reward commands.
LUM_ENUM(IAPRewardType, std::int32_t, hardcurrency = 0, boost = 1, instantcash = 2, chest = 3, bundle = 4,
         subscription = 5, nonconsumable = 6, tower = 7, currency = 8, dailyreward = 9, none = 10)
LUM_ENUM_RECORD(IAPRewardType, "Brask.Quarvel.IAPRewardType", kGameLibrary)

}  // namespace Brask::Quarvel
