#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "framework/foundation/concurrent/FutureWithProgress.h"
#include "game/modes/bounty/BountyCombatInitializationStateParam.h"
#include "game/shell/flow/QuarvelUIPanelGameState.h"

namespace Brask::Quarvel {

// `Quarvel_BountyCombatInitialization`: behind the wait popup, loads what the
// chosen mission needs (the map's sprites, the mode's atlas, the combat scene
// the first time, the monster template when it has no pool yet), then sets
// the combat up and goes on to `Quarvel_BountyCombat`. A failed load tells
// the player, gives the spent ticket back and returns to the mission screen.
// No panel of its own; bars and the mine's camera off. Main thread only.
class BountyCombatInitializationState final : public QuarvelUIPanelGameState<BountyCombatInitializationState> {
public:
    using Param = BountyCombatInitializationStateParam;
    using Load = LumEngine::concurrent::FutureWithProgress<bool>;

    static constexpr const char* kWaitLabel = "LoadingLabel_Loading";
    static constexpr const char* kAtlasPath = "BountyMission/bountyMission";
    static constexpr const char* kSceneName = "bounty_combat";
    static constexpr const char* kMonsterFolder = "BountyMission/Monsters/";
    static constexpr const char* kLoadFailedMessage = "Message_ErrorLoadFailed";

    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_BountyCombatInitialization; }
    [[nodiscard]] bool showMenuUI() const override { return false; }
    [[nodiscard]] PanelPtr myPanel() const override { return nullptr; }
    [[nodiscard]] bool enableMainCamera() const override { return false; }

    // Needs a BountyCombatInitializationStateParam; without one the player is
    // sent back to the mission screen.
    void showPanel(const ParamPtr& param, TzState prevState) override;
    // Flushes the bundles, then closes the picker and the wait popup.
    void onExit(TzState nextState) override;

    // The scene and the monster template where they are missing, then
    // SetupLevel once every load of this entry has succeeded.
    void LoadAssets(const std::shared_ptr<const Param>& param);
    // The combat set up for the mission; on to the combat screen.
    void SetupLevel(const Param& param);

    // The loads of the current entry.
    [[nodiscard]] const std::vector<Load>& futures() const noexcept { return futures_; }

private:
    // Whether a load started on entry `entry` still speaks for this screen.
    [[nodiscard]] bool stillLoading(std::uint64_t entry) const;
    // fn, run only while the screen lives and this entry's loads speak for it.
    template <class F>
    [[nodiscard]] auto whileLoading(F fn);
    void failLoad(const std::exception_ptr& error);
    // Adds a load of this entry; its failure goes to failLoad.
    void addLoad(Load load);

    std::vector<Load> futures_;
    std::uint64_t entry_ = 0;
    bool failed_ = false;
};

}  // namespace Brask::Quarvel
