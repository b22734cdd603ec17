#include "game/services/shop/items/BoostIAPItemUI.h"

#include "game/profile/boost/BoostInfo.h"
#include "game/profile/received/RewardTexts.h"

namespace Brask::Quarvel {

void BoostIAPItemUI::SetContent() {
    IAPItemUI::SetContent();
    // An id that names no boost is warned of by the parser and shows no numbers.
    const auto boost = BoostInfoManager::get(info.itemId());
    set("multiplier", boost ? RewardTexts::multiplier(*boost) : std::string());
    set("content", boost ? boost->boostDurationDisplay : std::string());
}

}  // namespace Brask::Quarvel
