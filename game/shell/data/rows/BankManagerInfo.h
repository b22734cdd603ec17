#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/foundation/EnumReflection.h"
#include "game/shell/data/GameTable.h"

namespace Brask::Quarvel {

// A bank manager's skill.
LUM_ENUM(BankManagerSkillType, std::int32_t, walkingSpeed = 0, reduceUpgradeCost = 1, loadingSpeed = 2, loadExpansion = 3)
LUM_ENUM_RECORD(BankManagerSkillType, "Brask.Quarvel.BankManagerSkillType", kGameLibrary)

// One bank manager: its card and its timed skill.
struct BankManagerInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.BankManagerInfo";

    std::string id;
    LumEngine::datastructure::LocalizationKey name;
    std::int32_t rarity = 0;
    BankManagerSkillType attribute{};
    float value = 0;
    std::int32_t time = 0;
    std::int32_t cooldown = 0;
    std::string iconName;
    std::string portraitPath;
    LumEngine::datastructure::LocalizationKey skillName;
    LumEngine::datastructure::LocalizationKey skillEffect;

    friend bool operator==(const BankManagerInfo&, const BankManagerInfo&) = default;
};
LUM_RECORD(BankManagerInfo, BankManagerInfo::fullName, kGameLibrary, id, name, rarity, attribute, value, time,
           cooldown, iconName, portraitPath, skillName, skillEffect)

// The bank manager table, by manager id.
class BankManagerInfoManager : public GameTable<BankManagerInfoManager, &BankManagerInfo::id> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.BankManagerInfoManager";
    static constexpr std::string_view prefix = "BankManagerInfo";
};

}  // namespace Brask::Quarvel
