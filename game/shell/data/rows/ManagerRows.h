#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "game/shell/data/GameTable.h"

namespace Brask::Quarvel {

// An elevator manager's skill.
LUM_ENUM(ElevatorManagerSkillType, std::int32_t, walkingSpeed = 0, reduceUpgradeCost = 1, loadingSpeed = 2,
         loadExpansion = 3)
LUM_ENUM_RECORD(ElevatorManagerSkillType, "Brask.Quarvel.ElevatorManagerSkillType", kGameLibrary)

// A bank manager's skill (the same members).
LUM_ENUM(BankManagerSkillType, std::int32_t, walkingSpeed = 0, reduceUpgradeCost = 1, loadingSpeed = 2,
         loadExpansion = 3)
LUM_ENUM_RECORD(BankManagerSkillType, "Brask.Quarvel.BankManagerSkillType", kGameLibrary)

// The station a manager works at. The two stations' tables have the same
// columns; their rows are stored under their own class names.
enum class ManagerStation { Elevator, Bank };

// One manager: its card and its timed skill.
template <ManagerStation station>
struct ManagerInfo {
    using SkillType =
        std::conditional_t<station == ManagerStation::Elevator, ElevatorManagerSkillType, BankManagerSkillType>;
    static constexpr std::string_view fullName =
        station == ManagerStation::Elevator ? "Brask.Quarvel.ElevatorManagerInfo" : "Brask.Quarvel.BankManagerInfo";

    std::string id;
    LumEngine::datastructure::LocalizationKey name;
    std::int32_t rarity = 0;
    SkillType attribute{};
    float value = 0;
    std::int32_t time = 0;
    std::int32_t cooldown = 0;
    std::string iconName;
    std::string portraitPath;
    LumEngine::datastructure::LocalizationKey skillName;
    LumEngine::datastructure::LocalizationKey skillEffect;

    friend bool operator==(const ManagerInfo&, const ManagerInfo&) = default;
};

// One outcome of a hire: the manager granted and its share of the draw.
template <ManagerStation station>
struct ManagerPurchaseInfoRow {
    static constexpr std::string_view fullName = station == ManagerStation::Elevator
                                                     ? "Brask.Quarvel.ElevatorManagerPurchaseInfoRow"
                                                     : "Brask.Quarvel.BankManagerPurchaseInfoRow";

    std::int32_t rewardID = 0;
    std::string rewardType;
    std::string reward;
    float percentage = 0;

    friend bool operator==(const ManagerPurchaseInfoRow&, const ManagerPurchaseInfoRow&) = default;
};

// One manager hire: its price, the price's growth per hire and its outcomes.
template <ManagerStation station>
struct ManagerPurchaseInfo {
    static constexpr std::string_view fullName = station == ManagerStation::Elevator
                                                     ? "Brask.Quarvel.ElevatorManagerPurchaseInfo"
                                                     : "Brask.Quarvel.BankManagerPurchaseInfo";

    std::string gachaID;
    LumEngine::datastructure::StringIntPair cost;
    std::int32_t increasePerGacha = 0;
    std::vector<ManagerPurchaseInfoRow<station>> rewards;

    friend bool operator==(const ManagerPurchaseInfo&, const ManagerPurchaseInfo&) = default;
};

}  // namespace Brask::Quarvel
