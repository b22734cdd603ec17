#pragma once

#include <optional>
#include <string_view>

#include "framework/foundation/EnumReflection.h"
#include "game/shell/numbers/CurrencyType.h"
#include "framework/host/json/JsonTraits.h"

namespace Brask::Quarvel {

// The currency named in any letter case ("gachaticket" is GachaTicket); none
// for any other text, the count TotalCurrenyTypeNum included.
[[nodiscard]] inline std::optional<CurrencyType> currencyByName(std::string_view name) {
    for (const CurrencyType type :
         {CurrencyType::Soft, CurrencyType::Hard, CurrencyType::GachaTicket, CurrencyType::InvasionToken}) {
        if (Serialization::equalsIgnoringCase(LumEngine::enumName(type), name)) return type;
    }
    return std::nullopt;
}

}  // namespace Brask::Quarvel
