#pragma once

#include <memory>

#include "framework/host/statemachine/StateParam.h"
#include "framework/ui/element/UIPanelElement.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/flow/SingletonGameFlowState.h"
#include "game/shell/flow/TzState.h"

namespace Brask::Quarvel {

// The base of every in-game screen state: entering shows or hides the menu
// bars and the mine's main camera, then shows the screen's panel; leaving
// hides the panel.
template <class T>
class QuarvelUIPanelGameState : public SingletonGameFlowState<T, TzState> {
public:
    using ParamPtr = std::shared_ptr<LumEngine::StateParam>;
    using PanelPtr = std::shared_ptr<LumHost::UI::UIPanelElement>;

    void onEnter(const ParamPtr& param, TzState prevState) override {
        GameForShell& game = GameForShell::instance();
        game.showMenuBars(showMenuUI());
        game.setMainCameraActive(enableMainCamera());
        showPanel(param, prevState);
    }

    void onExit(TzState /*nextState*/) override {
        if (const PanelPtr panel = myPanel()) panel->hidePanel();
    }

    // Whether the top, bottom and left bars show in this screen.
    [[nodiscard]] virtual bool showMenuUI() const = 0;
    // The screen's panel, or none.
    [[nodiscard]] virtual PanelPtr myPanel() const = 0;
    // Whether the mine's main camera is on in this screen.
    [[nodiscard]] virtual bool enableMainCamera() const = 0;
    // Shows myPanel; screens that need the parameter override it.
    virtual void showPanel(const ParamPtr& /*param*/, TzState /*prevState*/) {
        if (const PanelPtr panel = myPanel()) panel->showPanel();
    }
};

}  // namespace Brask::Quarvel
