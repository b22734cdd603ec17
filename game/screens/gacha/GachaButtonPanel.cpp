/*
 * Couples a button to a draw callback for one gacha id. A new panel starts disabled with the price
 * text "0", so its owner has to set the price and the state.
 */
#include "game/screens/gacha/GachaButtonPanel.h"

#include "framework/observable/ObservablePropertyMaps.h"
#include "game/shell/events/QelEventManager.h"
#include "game/shell/events/QelTutorialEventID.h"

namespace Brask::Quarvel {

GachaButtonPanel::GachaButtonPanel(std::string gachaID, Draw draw)
    : StateControl(GachaButtonState::disable), gachaID_(std::move(gachaID)), draw_(std::move(draw)) {
    setCost("0");
}

std::shared_ptr<GachaButtonPanel> GachaButtonPanel::create(std::string gachaID, Draw draw) {
    auto panel = std::make_shared<GachaButtonPanel>(std::move(gachaID), std::move(draw));
    // Held weakly because the panel owns the button that stores this handler.
    const std::weak_ptr<GachaButtonPanel> weak = panel;
    panel->gachaButton_->setLeftClick([weak] {
        if (const auto self = weak.lock()) self->StartGacha();
    });
    (void)LumEngine::observable::Observable::attachSubMap(panel, panel->gachaButton_, std::string("gachaBtn"));
    return panel;
}

void GachaButtonPanel::StartGacha() {
    // An empty callback is skipped, as calling an empty std::function throws; the tutorial event
    // still follows.
    if (draw_) draw_(gachaID_);
    QelEventManager::instance().triggerEvent(QelTutorialEventID::onRollGachaTicketSelected);
}

}  // namespace Brask::Quarvel
