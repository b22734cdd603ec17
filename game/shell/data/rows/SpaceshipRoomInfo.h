#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "game/shell/data/GameTable.h"

namespace Brask::Quarvel {

// The lasting buff a spaceship room grants.
LUM_ENUM(RoomBuffType, std::int32_t, towerCoolDownReduction = 1, towerRewardMultiplier = 2, increaseIdleCash = 3,
         damageIncrease = 4, increaseElevatorLoad = 5, increaseBankLoad = 6)
LUM_ENUM_RECORD(RoomBuffType, "Brask.Quarvel.RoomBuffType", kGameLibrary)

// One level of a spaceship room: its price, building time and buff.
struct RoomInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.RoomInfo";

    std::int32_t level = 0;
    mpz_class buildCost;
    std::int32_t buildingTimeInMinute = 0;
    mpz_class skipCost;
    float effectValue = 0;

    friend bool operator==(const RoomInfo&, const RoomInfo&) = default;
};
LUM_RECORD(RoomInfo, RoomInfo::fullName, kGameLibrary, level, buildCost, buildingTimeInMinute, skipCost,
           effectValue)

// One spaceship room; entry i of its list describes level i + 1.
struct SpaceshipRoomInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.SpaceshipRoomInfo";

    std::string roomKey;
    RoomBuffType effectBonusType{};
    std::vector<RoomInfo> list;

    friend bool operator==(const SpaceshipRoomInfo&, const SpaceshipRoomInfo&) = default;
};
LUM_RECORD(SpaceshipRoomInfo, SpaceshipRoomInfo::fullName, kGameLibrary, roomKey, effectBonusType, list)

// The spaceship room table, by room id.
class SpaceshipInfoManager : public GameTable<SpaceshipInfoManager, &SpaceshipRoomInfo::roomKey, Recalculate::No> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.SpaceshipInfoManager";
    static constexpr std::string_view prefix = "SpaceshipInfo";
};

}  // namespace Brask::Quarvel
