/*
 * Binds the shared manager row template to the elevator station and keys its table by manager id.
 */
#pragma once

#include <string_view>

#include "game/shell/data/rows/ManagerRows.h"

namespace Brask::Quarvel {

using ElevatorManagerInfo = ManagerInfo<ManagerStation::Elevator>;
// The station argument makes attribute an ElevatorManagerSkillType and picks the elevator's
// fullName; fields themselves are changed in ManagerRows.h.
LUM_RECORD(ElevatorManagerInfo, ElevatorManagerInfo::fullName, kGameLibrary, id, name, rarity, attribute, value, time,
           cooldown, iconName, portraitPath, skillName, skillEffect)

// The elevator manager table, by manager id.
class ElevatorManagerInfoManager : public GameTable<ElevatorManagerInfoManager, &ElevatorManagerInfo::id> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.ElevatorManagerInfoManager";
    static constexpr std::string_view prefix = "ElevatorManagerInfo";
};

}  // namespace Brask::Quarvel
