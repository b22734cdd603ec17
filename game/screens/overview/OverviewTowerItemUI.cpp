/*
 * Builds a row from a tower, or an `empty` one from null, and writes its numbers once, without
 * subscribing to later changes. create() sets the state and the floor before it calls
 * UpdateIdleCashRate(), which branches on the state and looks up the rate by floor.
 */
#include "game/screens/overview/OverviewTowerItemUI.h"

#include "framework/foundation/ToText.h"
#include "game/mine/idle/IdleCashController.h"
#include "game/mine/root/QuarvelController.h"

namespace Brask::Quarvel {

std::shared_ptr<OverviewTowerItemUI> OverviewTowerItemUI::create(const TowerItemPtr& tower) {
    auto row = make<OverviewTowerItemUI>(tower);
    if (tower) {
        row->setState(assignedItemExistState::exist);
        row->floor_ = tower->floor();
        row->set(floorLabel, row->floor_);
        row->set(levelLabel, tower->level);
    } else {
        row->setState(assignedItemExistState::empty);
    }
    row->UpdateIdleCashRate(QuarvelController::mapID(), row->floor_);
    return row;
}

void OverviewTowerItemUI::UpdateIdleCashRate(const std::string& worldID, std::int32_t floorRow) {
    // Leaving here keeps the placeholder floor 0 of an empty row out of the rate lookup.
    if (!isExist()) {
        set(currencySpeedLabel, 0);
        set(currencyPlusLabel, 0);
        return;
    }
    auto& idle = IdleCashController::instance();
    const BigIntFloat rate = idle.GetFloorIdleCashRate(worldID, floorRow);
    set(currencySpeedLabel, rate.toString());
    set(currencyPlusLabel, shareText(rate, idle.GetFloorTotalIdleCashRate(worldID)));
}

std::string OverviewTowerItemUI::shareText(const BigIntFloat& floorRate, const BigIntFloat& worldFloorRate) {
    // A world whose floors earn nothing has no shares to divide.
    const float share = worldFloorRate.IsZero() ? 0.0F : BigIntFloat::DivideToFloat01(floorRate, worldFloorRate);
    // A share of 0.125 becomes 12.5 and is written as "12.50"; the percent sign is not part of the
    // text.
    return LumEngine::toFixed(static_cast<double>(share * 100.0F), 2);
}

}  // namespace Brask::Quarvel
