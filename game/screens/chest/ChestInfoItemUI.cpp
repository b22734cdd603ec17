/*
 * Makes the display item for one row of a chest's odds, mounting its two looks and then setting
 * both to the row's tier.
 */
#include "game/screens/chest/ChestInfoItemUI.h"

#include <string>

#include "framework/observable/ObservablePropertyMaps.h"

namespace Brask::Quarvel {

std::shared_ptr<ChestInfoItemUI> ChestInfoItemUI::create(const ChestInfoRow& row) {
    auto item = std::make_shared<ChestInfoItemUI>();
    using LumEngine::observable::Observable::attachSubMap;
    (void)attachSubMap(item, item->tierState_, std::string("tierState"));
    (void)attachSubMap(item, item->weapon_, std::string("weapon"));
    // The row holds a fraction and the item shows per cent: 0.25 becomes 25.
    item->set(percentageLabel, row.percentage * 100.0f);
    item->tierState_->setCurrentState(row.rewardTier);
    item->weapon_->setCurrentState(row.rewardTier);
    return item;
}

}  // namespace Brask::Quarvel
