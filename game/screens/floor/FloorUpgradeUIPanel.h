#pragma once

#include <memory>

#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/UIPanelElement.h"
#include "game/shell/uimodel/UISkelModelElement.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;
class FloorController;

// The floor's information screen ("floor_upgrade_panel"): the world's
// monster model ("skel"), the floor row's monster health ("monsterHP"), the
// drop per kill at the floor's level ("monsterDrop"), the respawn time
// ("respawnTime"), the monsters per wave ("monsterCount") and the standing
// tower's reward multiplier ("rewardMultiplier", the number 0 without a
// tower). Written once per showing; "cancel" goes back to the mine. Main
// thread only.
class FloorUpgradeUIPanel final : public LumHost::UI::UIPanelElement {
    struct Token {};
    friend class PanelSingleton<FloorUpgradeUIPanel>;

public:
    static constexpr const char* monsterHPLabel = "monsterHP";
    static constexpr const char* monsterDropLabel = "monsterDrop";
    static constexpr const char* respawnTimeLabel = "respawnTime";
    static constexpr const char* monsterCountLabel = "monsterCount";
    static constexpr const char* rewardMultiplierLabel = "rewardMultiplier";

    explicit FloorUpgradeUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<FloorUpgradeUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // Shows the values of floorCtrl.
    void showPanel(const std::shared_ptr<FloorController>& floorCtrl);
    using UIPanelElement::showPanel;
    // Hides the panel and lets the monster model go.
    void hidePanel() override;

    // Writes the shown floor's values, computed afresh. A floor level
    // without its level row (level 0) shows the level's values as 0 and
    // logs an error.
    void updateFloorStatus();
    // The screen's back action.
    void onCancelBtnClicked();

    [[nodiscard]] const std::shared_ptr<FloorController>& floorCtrl() const noexcept { return floorCtrl_; }
    void setFloorCtrl(std::shared_ptr<FloorController> floorCtrl) { floorCtrl_ = std::move(floorCtrl); }

    const std::shared_ptr<LumHost::UI::ButtonElement> cancelBtn = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<UISkelModelElement> skel = UISkelModelElement::create();

private:
    void mount(const std::shared_ptr<FloorUpgradeUIPanel>& self);

    std::shared_ptr<FloorController> floorCtrl_;
};

}  // namespace Brask::Quarvel
