#pragma once

#include <functional>
#include <string>

namespace Brask::Quarvel {

// Shows a rewarded ad for the placement: when none can be shown the player
// is told ("Message_ErrorNoAds"), an ad closed early does nothing, and
// `watched` runs once the ad was watched to its end. Main thread only.
void showRewardedAd(const std::string& placement, std::function<void()> watched);

}  // namespace Brask::Quarvel
