#pragma once

#include "game/shell/data/GameTable.h"
#include "game/shell/numbers/CurrencyType.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// Saved records store the currency as its number.
LUM_ENUM_RECORD(CurrencyType, "Brask.Quarvel.CurrencyType", kGameLibrary)

}  // namespace Brask::Quarvel
