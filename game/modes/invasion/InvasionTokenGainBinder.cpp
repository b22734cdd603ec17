/*
 * Turns each write of the region item's animator value into a token flight. monitorProperties
 * hooks the callback to the property, and SetUpTokenAnimation takes an effect from the shared
 * currency pool and launches it from myRectTransform.
 */
#include "game/modes/invasion/InvasionTokenGainBinder.h"

#include "game/modes/invasion/InvasionTokenGainController.h"
#include "game/modes/invasion/RegionItemUI.h"
#include "game/shell/currency/CurrencyGainPool.h"
#include "platform/ComponentFactory.h"
#include "platform/Debug.h"
#include "platform/SceneObject.h"

namespace Brask::Quarvel {

void InvasionTokenGainBinder::awake() {
    GuiBinder::awake();
    // A rectangle set by the template wins; the binder's own is only the fallback.
    if (!myRectTransform) myRectTransform = sceneObject()->getComponent<Platform::RectTransform>();
}

void InvasionTokenGainBinder::monitorProperties() {
    GuiBinder::monitorProperties();
    // Made once and kept, so a repeated call hands monitorProperty the same callback.
    if (!played) played = [this](const LumEngine::Dynamic&) { SetUpTokenAnimation(); };
    monitorProperty(RegionItemUI::animatorPlayLabel, played);
}

void InvasionTokenGainBinder::SetUpTokenAnimation() {
    auto& pools = CurrencyGainPool::instance();
    // A value written before the pool's asset is loaded is dropped, not played later.
    if (!pools.isAssetLoaded(CurrencyType::InvasionToken, 0)) return;
    const auto effect = pools.getControllerInstance(CurrencyType::InvasionToken, 0);
    if (!effect) return;
    if (const auto token = std::dynamic_pointer_cast<InvasionTokenGainController>(effect)) {
        token->startTokenAnimation(myRectTransform);
        return;
    }
    // The plain effect still plays and goes back by itself.
    Platform::Debug::logError("The invasion token fly-in template has no Brask.Quarvel.InvasionTokenGainController");
}

void addInvasionComponentTypes() {
    auto& factory = Platform::ComponentFactory::instance();
    factory.add<InvasionTokenGainBinder>();
    factory.add<InvasionTokenGainController>();
}

}  // namespace Brask::Quarvel
