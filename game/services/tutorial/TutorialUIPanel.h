#pragma once

#include <memory>

#include "framework/ui/element/AnimatorElement.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/UIPanelElement.h"
#include "framework/ui/state/StateControl.h"
#include "game/profile/records/TutorialID.h"
#include "game/services/tutorial/TutorialUIState.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The tutorial's overlay ("TutorialUI"): the step's highlight under the
// panel's own "state", the tutor's ship "Tutorship" with its arrival and
// leaving, the tutor "tutorGirl", the dialog bubble "dialogBox" with its two
// lines, "endButton", which ends the tutorial and hides the panel, and
// "step", the running step, so that steps sharing an overlay can still each
// say what to do.
// Main thread only.
class TutorialUIPanel final : public LumHost::UI::UIPanelElement {
    struct Token {};
    friend class PanelSingleton<TutorialUIPanel>;

public:
    using OverlayControl = LumHost::UI::StateControl<TutorialUIState>;
    using DialogControl = LumHost::UI::StateControl<TuorialDialogState>;
    using StepControl = LumHost::UI::StateControl<TutorialID>;

    explicit TutorialUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<TutorialUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    void showTutorial(TutorialUIState state) { tutorialState_->setCurrentState(state); }
    void showStep(TutorialID step) { tutorialStep_->setCurrentState(step); }
    void HideTutorAndDialog();
    void ShowFirstDialog();
    void ShowSecondDialog();
    // The ship's animations; their ends fire "Tutorial_onTutorshipArrived" and
    // "Tutorial_onTutorshipLeft" (the leaving also writes "disableUISkel").
    void SetTutorShipIncomingState();
    void SetTutorShipLeavingState();
    void ShipComingEnd();
    void ShipLeavingEnd();

    [[nodiscard]] const std::shared_ptr<OverlayControl>& tutorialState() const noexcept { return tutorialState_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::AnimatorElement>& tutorialShipComing() const noexcept {
        return tutorialShipComing_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::UIElement>& tutorGirl() const noexcept { return tutorGirl_; }
    [[nodiscard]] const std::shared_ptr<DialogControl>& tutorialDialog() const noexcept { return tutorialDialog_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& end() const noexcept { return end_; }
    [[nodiscard]] const std::shared_ptr<StepControl>& tutorialStep() const noexcept { return tutorialStep_; }

private:
    void mount(const std::shared_ptr<TutorialUIPanel>& self);
    void showDialog(TuorialDialogState line);

    std::shared_ptr<OverlayControl> tutorialState_ = OverlayControl::create();
    std::shared_ptr<LumHost::UI::AnimatorElement> tutorialShipComing_ = LumHost::UI::AnimatorElement::create();
    std::shared_ptr<LumHost::UI::UIElement> tutorGirl_ = LumHost::UI::UIElement::create();
    std::shared_ptr<DialogControl> tutorialDialog_ = DialogControl::create();
    std::shared_ptr<LumHost::UI::ButtonElement> end_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<StepControl> tutorialStep_ = StepControl::create();
};

}  // namespace Brask::Quarvel
