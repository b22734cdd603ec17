#pragma once

#include "game/shell/currency/CurrencyGainPool.h"

namespace Brask::Quarvel {

// Plays one soft-currency fly-in (pool `Soft`, index 0) when its pool has
// been made; before the mine's templates are loaded there is nothing to fly.
inline void playSoftCurrencyFlyIn() {
    auto& pools = CurrencyGainPool::instance();
    if (pools.isAssetLoaded(CurrencyType::Soft, 0)) static_cast<void>(pools.getControllerInstance(CurrencyType::Soft, 0));
}

}  // namespace Brask::Quarvel
