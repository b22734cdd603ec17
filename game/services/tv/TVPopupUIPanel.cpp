/*
 * Wires the two buttons of the TV offer and carries a tap on the first through the ad to the
 * payout. The ad's callback holds just the world id and reaches the controller and the panels
 * through their singletons, so it does not depend on this popup. The payout itself is left to
 * TVDropController.
 */
#include "game/services/tv/TVPopupUIPanel.h"

#include <optional>

#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/ui/panel/UIController.h"
#include "game/mine/root/QuarvelController.h"
#include "game/services/tv/TVDropController.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"

namespace Brask::Quarvel {

void TVPopupUIPanel::mount(const std::shared_ptr<TVPopupUIPanel>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    // The sub-maps stay mounted for the program's life.
    (void)attachSubMap(self, watch_, std::string("watchButton"));
    (void)attachSubMap(self, cancel_, std::string("cancelButton"));
    // The popup owns the buttons and they own these handlers; a strong pointer here would form a
    // cycle that keeps the popup alive.
    const std::weak_ptr<TVPopupUIPanel> weak = self;
    watch_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->OnWatchButtonClicked();
    });
    cancel_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->cleanUpAndHide();
    });
}

void TVPopupUIPanel::OnWatchButtonClicked() {
    // The world is taken now: the player may travel while the ad plays, and
    // only a TV still on screen there is paid.
    const std::string mapID = QuarvelController::mapID();
    AdService::GetService()->ShowRewardedAd(kAdOffer).onComplete([mapID](const auto& result) {
        // Runs before the result is looked at, whatever it is; done later, it would also sweep
        // away the error message shown below.
        LumHost::UI::UIController::instance().forceCleanUpPopups();
        if (result.hasException()) {
            ConfirmationPopupUIPanel::instance()->tell("Message_ErrorNoAds", "OK",
                                                       ConfirmationPopupUIPanel::Avatar::Quit);
            return;
        }
        if (!result.value()) return;
        TVDropController& tv = TVDropController::instance();
        const std::optional<TVRecord> record = tv.record(mapID);
        // The TV is tested here because WatchedAdandGiveBoost asks only for a record and would pay
        // without one on screen.
        if (record && record->hasTV) tv.WatchedAdandGiveBoost(mapID);
    });
}

}  // namespace Brask::Quarvel
