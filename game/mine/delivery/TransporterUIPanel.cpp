/*
 * Shows one transporter's cargo as text and as an empty or filled look, driven by changes to the
 * transporter's money cell. The factory builds the panel and attaches its parts, the constructor
 * subscribes updateCargo to the cell, and the destructor runs the procedure that attaching
 * returned.
 */
#include "game/mine/delivery/TransporterUIPanel.h"

#include <string>

#include "game/mine/PanelParts.h"
#include "game/mine/delivery/TransporterController.h"
#include "game/shell/numbers/BigIntHelper.h"

namespace Brask::Quarvel {

std::shared_ptr<TransporterUIPanel> TransporterUIPanel::create(TransporterController& transporter) {
    auto panel = std::make_shared<TransporterUIPanel>(Token{}, transporter);
    // Attaching needs the finished shared pointer, so it happens here and not in the constructor.
    panel->detach_ = attachParts(panel, {{panel->transporterState, "transporter_all"},
                                         {panel->transporterAnim, "transporter_all"},
                                         {panel->loadMoneyBar, "loadMoneyBar"}});
    return panel;
}

TransporterUIPanel::TransporterUIPanel(Token, TransporterController& transporter) {
    onCurrentMoneyLoadedUpdated_ = transporter.currentMoneyLoadedSeq()->onUpdated().register_(
        [this](std::int32_t, const mpz_class& cargo, const mpz_class&) { updateCargo(cargo); });
}

TransporterUIPanel::~TransporterUIPanel() {
    if (detach_) detach_();
}

void TransporterUIPanel::updateCargo(const mpz_class& cargo) {
    setProperty("money", BigIntHelper::toDisplayString(cargo));
    transporterState->setCurrentState(sgn(cargo) != 0 ? TransporterLook::transporter_filled
                                                      : TransporterLook::transporter_empty);
}

}  // namespace Brask::Quarvel
