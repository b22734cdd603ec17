/*
 * Starts the ticket effect from the currency pool and equips the pool's template with the
 * component that flies it. The preparation has to come first, because a start relies on the pooled
 * effect already carrying that component.
 */
#include "game/screens/gacha/GachaTicketFlyIn.h"

#include <memory>

#include "game/screens/gacha/GachaTicketGainController.h"
#include "game/shell/currency/CurrencyGainPool.h"
#include "platform/Debug.h"
#include "platform/SceneObject.h"

namespace Brask::Quarvel {

void startGachaTicketFlyIn(Platform::Vector3 spawnPoint) {
    auto& pools = CurrencyGainPool::instance();
    if (!pools.isAssetLoaded(CurrencyType::GachaTicket, 0)) return;
    const auto effect = pools.getControllerInstance(CurrencyType::GachaTicket, 0);
    // A missing effect fails the cast as well and ends at the same log line.
    if (const auto ticket = std::dynamic_pointer_cast<GachaTicketGainController>(effect)) {
        ticket->startAnimation(spawnPoint);
        return;
    }
    // The plain effect still plays and goes back by itself.
    Platform::Debug::logError("The gacha ticket fly-in template has no Brask.Quarvel.GachaTicketGainController");
}

void prepareGachaTicketFlyIns() {
    CurrencyGainPool::instance().prepareTemplate(CurrencyType::GachaTicket, 0, [](Platform::SceneObject& effect) {
        // Added only when absent, so a template that already carries the flight does not get a
        // second one.
        if (!effect.getComponent<GachaTicketGainController>()) static_cast<void>(effect.addComponent<GachaTicketGainController>());
    });
}

}  // namespace Brask::Quarvel
