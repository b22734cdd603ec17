/*
 * Keeps the shared options hooks and closes the screen in order when the state is left.
 */
#include "game/shell/flow/OptionsState.h"

#include <memory>

#include "framework/ui/panel/UIController.h"
#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

OptionsState::Hooks& OptionsState::Hooks::instance() {
    return *LazySingleton<Hooks>::get([] { return std::make_unique<Hooks>(); });
}

void OptionsState::Hooks::resetForTests() { LazySingleton<Hooks>::reset(); }

void OptionsState::onExit(TzState nextState) {
    // Popups are closed first, while the panel is still shown; the base class then hides the
    // panel.
    LumHost::UI::UIController::instance().forceCleanUpPopups();
    QuarvelUIPanelGameState::onExit(nextState);
}

}  // namespace Brask::Quarvel
