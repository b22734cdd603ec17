#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/profile/boost/BoostMultiplierRecord.h"
#include "game/profile/records/GameRecord.h"
#include "game/shell/data/GameTable.h"
#include "game/shell/numbers/BigIntFloat.h"
#include "game/profile/records/CurrencyTypeRecord.h"
#include "platform/DateTime.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// The saved state of one world: whether it is open, its soft currency and its
// idle account.
struct WorldRecord : GameRecord {
    static constexpr std::string_view fullName = "Brask.Quarvel.WorldRecord";

    bool unlocked = false;
    CurrencyType activeCurrencyType = CurrencyType::Soft;
    BigIntFloat savedIdleCash;
    Platform::DateTime lastIdleCashUpdate;
    Platform::DateTime lastCollected;
    // Shared, not copied, by a copy of the record.
    std::shared_ptr<const BoostMultiplierRecord> adBoost;

    WorldRecord() : GameRecord{{}, 0, {}} {}
    // Throws InvalidArgumentException when currencyName names no currency.
    WorldRecord(std::string worldID, std::string_view currencyName);
};
LUM_RECORD(WorldRecord, WorldRecord::fullName, kGameLibrary, mapID, level, characterID, unlocked, activeCurrencyType,
           savedIdleCash, lastIdleCashUpdate, lastCollected, adBoost)

}  // namespace Brask::Quarvel
