#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/foundation/EnumReflection.h"
#include "game/shell/data/GameTable.h"

namespace Brask::Quarvel {

// An elevator manager's skill.
LUM_ENUM(ElevatorManagerSkillType, std::int32_t, walkingSpeed = 0, reduceUpgradeCost = 1, loadingSpeed = 2, loadExpansion = 3)
LUM_ENUM_RECORD(ElevatorManagerSkillType, "Brask.Quarvel.ElevatorManagerSkillType", kGameLibrary)

// One elevator manager: its card and its timed skill.
struct ElevatorManagerInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.ElevatorManagerInfo";

    std::string id;
    LumEngine::datastructure::LocalizationKey name;
    std::int32_t rarity = 0;
    ElevatorManagerSkillType attribute{};
    float value = 0;
    std::int32_t time = 0;
    std::int32_t cooldown = 0;
    std::string iconName;
    std::string portraitPath;
    LumEngine::datastructure::LocalizationKey skillName;
    LumEngine::datastructure::LocalizationKey skillEffect;

    friend bool operator==(const ElevatorManagerInfo&, const ElevatorManagerInfo&) = default;
};
LUM_RECORD(ElevatorManagerInfo, ElevatorManagerInfo::fullName, kGameLibrary, id, name, rarity, attribute, value,
           time, cooldown, iconName, portraitPath, skillName, skillEffect)

// The elevator manager table, by manager id.
class ElevatorManagerInfoManager : public GameTable<ElevatorManagerInfoManager, &ElevatorManagerInfo::id> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.ElevatorManagerInfoManager";
    static constexpr std::string_view prefix = "ElevatorManagerInfo";
};

}  // namespace Brask::Quarvel
