/*
 * Gives the bank version of the shared ManagerInfo template its stored record and a table keyed by
 * id. Recalculate keeps its default, Yes, so the rebuild flag is set.
 */
#pragma once

#include <string_view>

#include "game/shell/data/rows/ManagerRows.h"

namespace Brask::Quarvel {

using BankManagerInfo = ManagerInfo<ManagerStation::Bank>;
LUM_RECORD(BankManagerInfo, BankManagerInfo::fullName, kGameLibrary, id, name, rarity, attribute, value, time,
           cooldown, iconName, portraitPath, skillName, skillEffect)

// The bank manager table, by manager id.
class BankManagerInfoManager : public GameTable<BankManagerInfoManager, &BankManagerInfo::id> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.BankManagerInfoManager";
    // Gives the file name BankManagerInfo.bytes.
    static constexpr std::string_view prefix = "BankManagerInfo";
};

}  // namespace Brask::Quarvel
