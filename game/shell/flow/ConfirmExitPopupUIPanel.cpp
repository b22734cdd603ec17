/*
 * Wires the quit question's three buttons to their actions and exposes them to the view under
 * fixed names. The shared instance is built on first use and then mounted, since the close handler
 * needs a weak pointer to it. Yes runs the quit sequence, which ends in the save's completion
 * handler; the other two only hide the popup.
 */
#include "game/shell/flow/ConfirmExitPopupUIPanel.h"

#include <string>

#include "game/shell/LazySingleton.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/shell/atlas/SpriteAtlasManager.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/startup/LoadingPopupUIPanel.h"
#include "platform/Engine.h"

namespace Brask::Quarvel {

ConfirmExitPopupUIPanel::ConfirmExitPopupUIPanel(Token) {}

const std::shared_ptr<ConfirmExitPopupUIPanel>& ConfirmExitPopupUIPanel::instance() {
    return LazySingleton<ConfirmExitPopupUIPanel, std::shared_ptr<ConfirmExitPopupUIPanel>>::get([] {
        auto panel = std::make_shared<ConfirmExitPopupUIPanel>(Token{});
        panel->mount(panel);
        return panel;
    });
}

void ConfirmExitPopupUIPanel::resetForTests() {
    LazySingleton<ConfirmExitPopupUIPanel, std::shared_ptr<ConfirmExitPopupUIPanel>>::reset();
}

void ConfirmExitPopupUIPanel::mount(const std::shared_ptr<ConfirmExitPopupUIPanel>& self) {
    // The panel owns the buttons and the buttons hold their handlers, so a strong pointer here
    // would form a cycle and keep the panel alive.
    const std::weak_ptr<ConfirmExitPopupUIPanel> weak = self;
    yes_->setLeftClick([] { quitGame(); });
    const auto close = [weak] {
        if (const auto popup = weak.lock()) popup->cleanUpAndHide();
    };
    no_->setLeftClick(close);
    cancel_->setLeftClick(close);
    using LumEngine::observable::Observable::attachSubMap;
    detachYes_ = attachSubMap(self, yes_, std::string("yesButton"));
    detachNo_ = attachSubMap(self, no_, std::string("noButton"));
    detachCancel_ = attachSubMap(self, cancel_, std::string("cancelButton"));
}

void ConfirmExitPopupUIPanel::quitGame() {
    GameForShell& game = GameForShell::instance();
    // Must come before save, so that the collection mark of the current world is part of what is
    // saved.
    game.setWorldLastCollected(game.currentMapId());
    SpriteAtlasManager::instance().release();
    LoadingPopupUIPanel::instance()->inquire("LoadingLabel_Saving");
    // A failed save still quits.
    game.save().onComplete([](const auto&) {
        SpriteAtlasManager::instance().release();
        // The save may complete when there is no current engine any more; then there is nothing to
        // quit.
        if (Platform::Engine* engine = Platform::Engine::tryCurrent()) engine->quit();
    });
}

}  // namespace Brask::Quarvel
