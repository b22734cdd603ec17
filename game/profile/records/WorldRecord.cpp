/*
 * Builds a new world's record, with world "1" open from the start and the currency parsed from its
 * name.
 */
#include "game/profile/records/WorldRecord.h"

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/LumException.h"

namespace Brask::Quarvel {

// The base is initialised first, so mapID already holds worldID when unlocked tests it.
WorldRecord::WorldRecord(std::string worldID, std::string_view currencyName)
    : GameRecord{std::move(worldID), 0, {}}, unlocked(mapID == "1"), lastCollected(Platform::DateTime::minValue()) {
    const auto currency = LumEngine::enumParse<CurrencyType>(currencyName);
    if (!currency) throw LumEngine::InvalidArgumentException("not a currency: " + std::string(currencyName));
    activeCurrencyType = *currency;
}

}  // namespace Brask::Quarvel
