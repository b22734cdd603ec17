#pragma once

#include <string>
#include <string_view>

#include "game/profile/records/GameRecord.h"
#include "game/shell/data/GameTable.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// The saved state of a world's bank: the base fields only.
struct BankRecord : GameRecord {
    static constexpr std::string_view fullName = "Brask.Quarvel.BankRecord";

    BankRecord() = default;
    explicit BankRecord(std::string worldID) : GameRecord{std::move(worldID), 1, {}} {}

    friend bool operator==(const BankRecord&, const BankRecord&) = default;
};
LUM_RECORD(BankRecord, BankRecord::fullName, kGameLibrary, mapID, level, characterID)

}  // namespace Brask::Quarvel
