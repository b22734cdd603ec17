#pragma once

#include <memory>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/UIPanelElement.h"
#include "framework/ui/list/UISequence.h"
#include "framework/ui/timer/CountdownTimer.h"
#include "game/modes/bounty/BountyMissionItemUI.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The bounty mission screen ("bounty_mission_panel"): the cards of the
// offered missions "bountyMissionList" (rebuilt one by one as refreshes
// replace them), the tickets held "remaining" of "max", the countdown to
// the next ticket "bountyTicketTimer" (hidden at the maximum), the refresh
// button "refreshBtn" with the day's free refreshes "refreshCount", and
// "backButton". The counts follow the profile's daily limits and purchases.
// Main thread only.
class BountyMissionUIPanel final : public LumHost::UI::UIPanelElement {
    struct Token {};
    friend class PanelSingleton<BountyMissionUIPanel>;

public:
    static constexpr const char* remainingLabel = "remaining";
    static constexpr const char* maxLabel = "max";
    static constexpr const char* refreshCountLabel = "refreshCount";

    explicit BountyMissionUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<BountyMissionUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // Shows the panel, adds the tickets earned meanwhile, recomputes every
    // card's strength and runs the ticket countdown.
    void showPanel() override;
    // Hides the panel and pauses the countdown.
    void hidePanel() override;
    // Hidden at the maximum; otherwise runs to the stamp's next full hour.
    void BountyTicketTimerStartTimer();
    void OnBountyTicketTimerUp();
    void UpdateLabel();
    void UpdateMax();
    void onClickRefreshBtn();
    void onClickBackBtn();

    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& refreshBtn() const noexcept { return refreshBtn_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& backBtn() const noexcept { return backBtn_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::UISequence<BountyMissionItemUI>>& bountyMissionList()
        const noexcept {
        return bountyMissionList_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::CountdownTimer>& bountyTicketTimer() const noexcept {
        return bountyTicketTimer_;
    }

private:
    void mount(const std::shared_ptr<BountyMissionUIPanel>& self);

    std::shared_ptr<LumHost::UI::ButtonElement> refreshBtn_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> backBtn_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::UISequence<BountyMissionItemUI>> bountyMissionList_ =
        LumHost::UI::UISequence<BountyMissionItemUI>::create();
    std::shared_ptr<LumHost::UI::CountdownTimer> bountyTicketTimer_ = LumHost::UI::CountdownTimer::create();
    LumEngine::concurrent::RegistrationPtr dailyLimitReg;
    LumEngine::concurrent::RegistrationPtr purchaseReg;
};

// Shows the offered missions in list, one card per record, kept in step.
void showBountyMissionCards(LumHost::UI::UISequence<BountyMissionItemUI>& list);

}  // namespace Brask::Quarvel
