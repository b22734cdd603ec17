/*
 * Ties callbacks between the boost inventory, the received-items popup and the rating popup to the
 * lifetime of one object. The object has no fields, as everything it sets lives in singletons;
 * with two alive, the first destroyed would reset what the second still relies on.
 */
#include "app/ReceivedItemsWiring.h"

#include "game/mine/boost/BoostInventoryController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/options/ConfirmRatingPopupUIPanel.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/profile/received/ReceivedItemsNeighbours.h"
#include "game/shell/startup/PanelModels.h"

namespace Tolvenar {

using Brask::Quarvel::ConfirmReceiveInventoryPopupUIPanel;

ReceivedItemsWiring::ReceivedItemsWiring() {
    Brask::Quarvel::PanelModels::instance().provide("confirmation_receive_inventory_popup_panel",
                                                   ConfirmReceiveInventoryPopupUIPanel::instance());
    auto& boosts = Brask::Quarvel::ReceivedItemsNeighbours::instance();
    boosts.useItem = [](const Brask::Quarvel::BoostInventoryItemPtr& stack) {
        // `UseItem` takes the dereferenced stack, so a null pointer has to stop here; such a call
        // does nothing.
        if (stack) Brask::Quarvel::BoostInventoryController::instance().UseItem(*stack);
    };
    boosts.calculateInstantCash = &Brask::Quarvel::BoostInventoryController::CalculateInstantCash;
    auto& rating = Brask::Quarvel::ConfirmRatingPopupUIPanel::instance()->hooks();
    // The caller gives only the id and amount: the reward type is fixed to boost, and the dispatch
    // result is dropped.
    rating.dispatchBoost = [](const std::string& boostId, std::int32_t amount) {
        (void)Brask::Quarvel::InventoryController::instance().dispatchReward(Brask::Quarvel::IAPRewardType::boost,
                                                                           boostId, amount, true);
    };
    rating.showReceivedQueue = [] { (void)ConfirmReceiveInventoryPopupUIPanel::instance()->ShowQueue(); };
}

ReceivedItemsWiring::~ReceivedItemsWiring() {
    Brask::Quarvel::ReceivedItemsNeighbours::resetForTests();
    ConfirmReceiveInventoryPopupUIPanel::resetForTests();
}

}  // namespace Tolvenar
