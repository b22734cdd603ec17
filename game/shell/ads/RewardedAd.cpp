/*
 * Sorts the outcome of a rewarded ad into error message, nothing or reward, so callers supply just
 * the reward.
 */
#include "game/shell/ads/RewardedAd.h"

#include <utility>

#include "game/shell/ads/AdService.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"

namespace Brask::Quarvel {

void showRewardedAd(const std::string& placement, std::function<void()> watched) {
    AdService::GetService()->ShowRewardedAd(placement).onComplete([watched = std::move(watched)](const auto& result) {
        if (result.hasException()) {
            ConfirmationPopupUIPanel::instance()->tell("Message_ErrorNoAds", "OK",
                                                       ConfirmationPopupUIPanel::Avatar::Quit);
            return;
        }
        // watched must hold a function: calling an empty one throws std::bad_function_call.
        if (result.value()) watched();
    });
}

}  // namespace Brask::Quarvel
