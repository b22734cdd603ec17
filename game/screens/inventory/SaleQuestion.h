#pragma once

#include <string>

#include "framework/foundation/concurrent/Future.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"

namespace Brask::Quarvel {

// Asks the common dialog whether to sell for the offered price: the localized
// text of messageKey with "{0}" replaced by priceText, the button "CONFIRM",
// the money avatar and the watch-an-ad button (`Watch` pays twice).
[[nodiscard]] LumEngine::concurrent::Future<ConfirmationResponse> askToSell(const std::string& messageKey,
                                                                           const std::string& priceText);

}  // namespace Brask::Quarvel
