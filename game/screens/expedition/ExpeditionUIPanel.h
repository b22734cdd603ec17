#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/element/UIPanelElement.h"
#include "framework/ui/list/UISequence.h"
#include "framework/ui/state/StateControl.h"
#include "framework/ui/timer/CountdownTimer.h"
#include "game/profile/received/RewardItemUI.h"
#include "game/profile/records/ExpeditionRecord.h"
#include "game/screens/expedition/ExpeditionItemUI.h"
#include "game/screens/worldmap/WorldMapLooks.h"
#include "game/shell/binders/BinderElements.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The expedition screen ("expedition_panel"): "backButton", the redraw
// button "re" with the day's free redraws "refreshCount", the ship
// "result_spaceship" (moving while an expedition runs) and
// "expeditionController" in one of three views: "selectExpedition" (the
// offered list "expeditionList"), "ongoingExpedition" (the countdown
// "expeditionTimer", empty reward lines, the rarity, the description and
// the ad speed-up "btn_speed_up") and "endedExpedition" (the drawn rewards,
// the rarity, the description and "collectBtn"). The list follows the
// profile's; the views are chosen at each showing and after each action.
// Main thread only.
class ExpeditionUIPanel final : public LumHost::UI::UIPanelElement {
    struct Token {};
    friend class PanelSingleton<ExpeditionUIPanel>;

public:
    static constexpr std::int32_t watchAdReduceTimeMins = 120;
    static constexpr const char* kSpeedUpPlacement = "Expedition SpeedUp";

    explicit ExpeditionUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<ExpeditionUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // Shows the panel, then the view of the expedition's state.
    void showPanel() override;
    // No active expedition: the offered list. Running: the countdown to its
    // end. Ended: its rewards, drawn now the first time (a draw that fails
    // is logged and leaves the reward list empty).
    void checkExpeditionState();
    // Enters the screen anew, then a rewarded ad; watched to its end it takes
    // two hours off the running expedition.
    void OnSpeedUpClicked();
    // Collects the ended expedition, then shows the screen again.
    void OnCollectClicked();

    // The countdown's pattern: days shown once a day or more is left.
    [[nodiscard]] static std::string timerFormat(const Platform::TimeSpan& remaining);
    // The localized "ExpeditionsUI_<Rarity>_Description".
    [[nodiscard]] static std::string description(ExpeditionRarity rarity);

    [[nodiscard]] const std::shared_ptr<LumHost::UI::StateControl<ExpeditionUIState>>& controller() const noexcept {
        return controller_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::UISequence<ExpeditionItemUI>>& expeditionList() const noexcept {
        return list_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::CountdownTimer>& expeditionTimer() const noexcept {
        return timer_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::UISequence<RewardItemUI>>& ongoingRewards() const noexcept {
        return ongoingRewards_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::UISequence<RewardItemUI>>& endedRewards() const noexcept {
        return endedRewards_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::UIElement>& ongoing() const noexcept { return ongoing_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::UIElement>& ended() const noexcept { return ended_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& refreshButton() const noexcept { return re_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& collectButton() const noexcept { return collect_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& speedUpButton() const noexcept { return speedUp_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& backButton() const noexcept { return back_; }
    [[nodiscard]] const std::shared_ptr<SkeleAnimationElement>& spaceship() const noexcept { return spaceship_; }

private:
    void mount(const std::shared_ptr<ExpeditionUIPanel>& self);
    void showRefreshCount();
    void showEnded(const ExpeditionRecord& expedition);

    using RarityControl = LumHost::UI::StateControl<ExpeditionRarity>;
    std::shared_ptr<LumHost::UI::ButtonElement> back_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> re_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<SkeleAnimationElement> spaceship_ = std::make_shared<SkeleAnimationElement>();
    std::shared_ptr<LumHost::UI::StateControl<ExpeditionUIState>> controller_ =
        LumHost::UI::StateControl<ExpeditionUIState>::create();
    std::shared_ptr<LumHost::UI::UIElement> select_ = LumHost::UI::UIElement::create();
    std::shared_ptr<LumHost::UI::UISequence<ExpeditionItemUI>> list_ = LumHost::UI::UISequence<ExpeditionItemUI>::create();
    std::shared_ptr<LumHost::UI::UIElement> ongoing_ = LumHost::UI::UIElement::create();
    std::shared_ptr<LumHost::UI::CountdownTimer> timer_ = LumHost::UI::CountdownTimer::create();
    std::shared_ptr<LumHost::UI::UISequence<RewardItemUI>> ongoingRewards_ = LumHost::UI::UISequence<RewardItemUI>::create();
    std::shared_ptr<RarityControl> ongoingRarity_ = RarityControl::create();
    std::shared_ptr<LumHost::UI::ButtonElement> speedUp_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::UIElement> ended_ = LumHost::UI::UIElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> collect_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::UISequence<RewardItemUI>> endedRewards_ = LumHost::UI::UISequence<RewardItemUI>::create();
    std::shared_ptr<RarityControl> endedRarity_ = RarityControl::create();
    LumEngine::concurrent::RegistrationPtr onDailyLimitReg;
};

// Shows the profile's expeditions in list, one item per record, kept in step.
void showExpeditionItems(LumHost::UI::UISequence<ExpeditionItemUI>& list);

}  // namespace Brask::Quarvel
