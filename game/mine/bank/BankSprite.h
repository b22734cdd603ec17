#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"

namespace Brask::Quarvel {

// The bank sprite's tiers ("sprites" on the bank panel).
LUM_ENUM(BankSprite, std::int32_t, bank_1 = 0, bank_2 = 1, bank_3 = 2, bank_4 = 3, bank_5 = 4)

// The tier of bank level: up to 100, 200, 400, 600, then above.
[[nodiscard]] BankSprite bankSpriteFor(std::int32_t level) noexcept;

}  // namespace Brask::Quarvel
