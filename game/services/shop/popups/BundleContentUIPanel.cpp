#include "game/services/shop/popups/BundleContentUIPanel.h"

#include "framework/foundation/concurrent/Futures.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {

BundleContentUIPanel::BundleContentUIPanel(Token) {}

const std::shared_ptr<BundleContentUIPanel>& BundleContentUIPanel::instance() { return PanelSingleton<BundleContentUIPanel>::get(); }

void BundleContentUIPanel::resetForTests() { PanelSingleton<BundleContentUIPanel>::reset(); }

void BundleContentUIPanel::mount(const std::shared_ptr<BundleContentUIPanel>&) {}

void BundleContentUIPanel::cleanUp() {}

LumEngine::concurrent::Future<bool> BundleContentUIPanel::inquire(const BundleInfo&) {
    return LumEngine::concurrent::Futures::failure<bool>("Forced Clean Up");
}

}  // namespace Brask::Quarvel
