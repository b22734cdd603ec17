/*
 * Joins the TV drop controller to the mine, the shell and the screens, which reach it through
 * function slots and so need not know its class. The lambdas look the controller up when called,
 * so install() itself does not touch it. The popup's panel and the rebuild after a load are
 * separate steps.
 */
#include "app/TVWiring.h"

#include <optional>
#include <string>
#include <utility>

#include "game/mine/root/GameForMine.h"
#include "game/screens/GameForScreens.h"
#include "game/services/tv/TVDropController.h"
#include "game/services/tv/TVPopupUIPanel.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/startup/PanelModels.h"

namespace Tolvenar {

void TVWiring::install() {
    using Brask::Quarvel::TVDropController;
    auto& mine = Brask::Quarvel::GameForMine::instance();
    mine.nextDropIsTV = [](const std::string& mapID) { return TVDropController::instance().NextDropIsTV(mapID); };
    mine.monsterDropedTV = [](const std::string& mapID) { TVDropController::instance().MonsterDropedTV(mapID); };
    Brask::Quarvel::GameForShell::instance().checkNewSession = [](Platform::TimeSpan away) {
        TVDropController::instance().CheckNewSession(away);
    };

    auto& screens = Brask::Quarvel::GameForScreens::instance();
    using Shown = Brask::Quarvel::GameForScreens::TVShown;
    // Copies the two fields the screens need into their own type, which keeps TVRecord out of
    // their interface. A world without a record stays nullopt, distinct from a record whose hasTV
    // is false.
    screens.tvRecord = [](const std::string& mapID) -> std::optional<Shown> {
        const std::optional<Brask::Quarvel::TVRecord> record = TVDropController::instance().record(mapID);
        if (!record) return std::nullopt;
        return Shown{record->hasTV, record->endTime};
    };
    screens.watchTV = [](std::function<void(const std::string&)> listener) {
        // The watch's handle goes back to the caller, who decides how long to keep it.
        return TVDropController::instance().watchRecords(std::move(listener));
    };
    screens.resetTV = [] { TVDropController::instance().Reset(); };
    screens.showTVPopup = [] { Brask::Quarvel::TVPopupUIPanel::instance()->showPanel(); };
}

void TVWiring::providePanels() {
    Brask::Quarvel::PanelModels::instance().provide("tv_popup_panel", Brask::Quarvel::TVPopupUIPanel::instance());
}

void TVWiring::afterLoad() { Brask::Quarvel::TVDropController::instance().initAfterLoad(); }

}  // namespace Tolvenar
