/*
 * Shows the new multiplier in a popup and answers through a future once it is closed. The optional
 * promise is the only record of an open inquiry: inquire() fills it and refuses a second one while
 * it is there, and cleanUp() empties and resolves it.
 */
#include "game/screens/prestige/PrestigeCongratsPopUpUIPanel.h"

#include "framework/foundation/concurrent/Futures.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/screens/prestige/PrestigeUIPanel.h"
#include "game/screens/worldmap/WorldMapUIPanel.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {

const std::shared_ptr<PrestigeCongratsPopUpUIPanel>& PrestigeCongratsPopUpUIPanel::instance() {
    return PanelSingleton<PrestigeCongratsPopUpUIPanel>::get();
}

void PrestigeCongratsPopUpUIPanel::resetForTests() { PanelSingleton<PrestigeCongratsPopUpUIPanel>::reset(); }

void PrestigeCongratsPopUpUIPanel::mount(const std::shared_ptr<PrestigeCongratsPopUpUIPanel>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    (void)attachSubMap(self, backButton, std::string("backButton"));
    set("multiplier", std::string());
    // The popup owns the button that stores this callback, so a strong pointer here would make a
    // cycle and keep both alive.
    const std::weak_ptr<PrestigeCongratsPopUpUIPanel> weak = self;
    backButton->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->cleanUpAndHide();
    });
}

LumEngine::concurrent::Future<bool> PrestigeCongratsPopUpUIPanel::inquire(const std::string& multiplier) {
    if (promise) return LumEngine::concurrent::Futures::failure<bool>("Duplicated Prestige Congrats");
    promise.emplace();
    // Taken before the panel is shown, so the return below does not depend on the promise still
    // being there.
    const auto future = promise->future();
    set("multiplier", multiplier);
    PrestigeUIPanel::instance()->setEnabled(false);
    WorldMapUIPanel::instance()->setEnabled(false);
    showPanel();
    return future;
}

void PrestigeCongratsPopUpUIPanel::cleanUp() {
    if (!promise) return;
    // Copied out and reset before resolving: a continuation that runs inside resolve() may then
    // call inquire() again without meeting the duplicate failure.
    const auto answered = *promise;
    promise.reset();
    answered.resolve(true);
}

}  // namespace Brask::Quarvel
