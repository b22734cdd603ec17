#pragma once

#include <functional>

#include "game/shell/flow/QuarvelUIPanelGameState.h"

namespace Brask::Quarvel {

// The options screen: no bars, the mine's camera on. Its panel is built
// above the shell and handed over through `panel`. The back key leads to
// `Quarvel_Battle`; leaving closes every popup the screen opened first.
class OptionsState final : public QuarvelUIPanelGameState<OptionsState> {
public:
    // OptionsUIPanel `instance`; none until the profile installs it. One per
    // program. Main thread only.
    struct Hooks {
        [[nodiscard]] static Hooks& instance();
        // Test only: back to the default.
        static void resetForTests();

        std::function<PanelPtr()> panel = [] { return PanelPtr{}; };
    };

    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_Options; }
    [[nodiscard]] bool showMenuUI() const override { return false; }
    [[nodiscard]] PanelPtr myPanel() const override { return Hooks::instance().panel(); }
    [[nodiscard]] bool enableMainCamera() const override { return true; }

    void onExit(TzState nextState) override;
    void PhysicalBackButton() override { goToState(TzState::Quarvel_Battle); }
};

}  // namespace Brask::Quarvel
