#pragma once

#include <memory>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/AnimatorElement.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/element/UIPanelElement.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;
class BountyCombatController;

// The combat screen ("bounty_mission_combat_panel"): the start animation
// "ani_startCombat" (state "ani_bounty_start", whose end starts the fight),
// the quit button "cancel" (asks while the lane stands still) and the
// results "ani_victory" and "ani_defeat", each with its "closeButton". The
// results show when the combat publishes its outcome. Lives for the program.
// Main thread only.
class BountyMissionCombatUIPanel final : public LumHost::UI::UIPanelElement {
    struct Token {};
    friend class PanelSingleton<BountyMissionCombatUIPanel>;

public:
    static constexpr const char* kStartAnimationState = "ani_bounty_start";
    static constexpr const char* kQuitMessage = "Message_ConfirmQuitBattle";

    explicit BountyMissionCombatUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<BountyMissionCombatUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // Results hidden, the start animation playing; the combat's scene shown
    // and its outcome followed.
    void showPanel() override;
    // The start animation hidden; the fight begins and the camera may scroll.
    void StartAnimationFinished();
    // The quit question; the lane stands still until it is answered, and
    // Confirm leaves for the world map.
    void cancelBtnclicked();
    // The result hidden, then the received items one by one, then the map.
    void victoryFinishBtnClicked();
    void loseFinishBtnClicked();
    void StartVictoryAnimation() { victoryAnimator_->setEnabled(true); }
    void StartLoseAnimation() { defeatAnimator_->setEnabled(true); }

    [[nodiscard]] const std::shared_ptr<LumHost::UI::UIElement>& victoryAnimator() const noexcept { return victoryAnimator_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::UIElement>& defeatAnimator() const noexcept { return defeatAnimator_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::AnimatorElement>& startAnimator() const noexcept {
        return startAnimator_;
    }

private:
    void mount(const std::shared_ptr<BountyMissionCombatUIPanel>& self);
    void followResult(const BountyCombatController& combat);

    std::shared_ptr<LumHost::UI::ButtonElement> cancelBtn_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::UIElement> victoryAnimator_ = LumHost::UI::UIElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> victoryCloseButton_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::UIElement> defeatAnimator_ = LumHost::UI::UIElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> defeatCloseButton_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::AnimatorElement> startAnimator_ = LumHost::UI::AnimatorElement::create();
    LumEngine::concurrent::RegistrationPtr resultAddedReg_;
    LumEngine::concurrent::RegistrationPtr resultUpdatedReg_;
};

}  // namespace Brask::Quarvel
