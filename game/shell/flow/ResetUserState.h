#pragma once

#include "game/shell/flow/QuarvelUIPanelGameState.h"

namespace Brask::Quarvel {

// Reloads the player's data and restarts the mine: entered after a language
// change or after the cloud save replaced the local one, when the file on
// disk is already the one to use. Shows the loading panel, clears the game a
// second later and goes on to TutorialCheck; leaving it reloads every
// saved-data owner from the local save.
class ResetUserState final : public QuarvelUIPanelGameState<ResetUserState> {
public:
    static constexpr float kClearDelaySeconds = 1.0f;

    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_ResetUser; }
    [[nodiscard]] bool showMenuUI() const override { return false; }
    [[nodiscard]] PanelPtr myPanel() const override { return nullptr; }
    [[nodiscard]] bool enableMainCamera() const override { return false; }

    // The loading panel with "Loading_Reset", and ClearGame scheduled once on
    // the shared scheduler's fixed-time queue.
    void showPanel(const ParamPtr& param, TzState prevState) override;
    void onExit(TzState nextState) override;

    // Clears the mine and the idle income, ends a running tutorial, closes
    // every popup and goes to TutorialCheck.
    void ClearGame();
};

}  // namespace Brask::Quarvel
