#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/UIPanelElement.h"
#include "framework/ui/state/ActiveInactiveState.h"
#include "framework/ui/state/StateControl.h"
#include "framework/ui/timer/CountdownTimer.h"
#include "game/modes/invasion/InvasionInfo.h"
#include "game/modes/invasion/InvasionLeaderboardUI.h"
#include "game/modes/invasion/InvasionRegionLists.h"
#include "game/modes/invasion/InvasionRegionUI.h"
#include "game/modes/invasion/InvasionShopUI.h"
#include "game/modes/invasion/InvasionTutorialUI.h"
#include "game/modes/invasion/InvasionUIStates.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The invasion screen ("invasion_panel"): one view at a time under "state"
// (the overview map, the expanded list, a region, the shop, the help, the
// leaderboard), the countdown "dialog.invasionTimer" to the next moment of
// the event with "dialog"'s "state" active while it runs, the token balance
// "invasionToken", the reward multiplier "multiplier" ("x2", "x4" or empty),
// the wave "overview.score" and the cleared regions "overview.cleared".
// Regions cleared while no list shows play their token animation when a
// list is next shown. Without a stored player name the help view and the
// name question open first. Main thread only.
class InvasionUIPanel final : public LumHost::UI::UIPanelElement {
    struct Token {};
    friend class PanelSingleton<InvasionUIPanel>;

public:
    static constexpr const char* invasionTokenLabel = "invasionToken";
    static constexpr const char* multiplierLabel = "multiplier";
    static constexpr const char* scoreLabel = "score";
    static constexpr const char* clearedLabel = "cleared";
    static constexpr std::int32_t kUserNameMaxLength = 25;
    // The pace of countdown refreshes that keep finding an event long over.
    static constexpr double kFirstRetrySeconds = 60.0;
    static constexpr double kLongestRetrySeconds = 15.0 * 60.0;

    explicit InvasionUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<InvasionUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // Starts at the overview (the help and the name question without a
    // stored name), then shows the panel.
    void showPanel() override;
    // Switches the view; a list view first plays the queued token
    // animations and shows the received items.
    void GoToState(InvasionUIState view);
    // Back by view: the overview leaves the screen, a region returns to the
    // expanded list, every other view to the overview.
    void BackButton();
    void SetUpRegionDetails(std::int32_t regionIndex);
    // Plays a cleared region's token animation in the list shown, else
    // queues it once for the next list view.
    void EnqueueInvasionRewardAnimation(std::int32_t regionIndex);
    // Asks for the player's backend name until one is stored; leaving the
    // question without one leaves the screen.
    void requestUsername();
    // Runs the countdown to the next moment of the event; a target already
    // passed (an event long over that the server still publishes) waits 60
    // s, doubling on each repeat up to 15 min, instead of refreshing at once.
    void SetUpTimer();
    // Refreshes the event; anything but a newer event starts the countdown again.
    void OnTimerUp();

    [[nodiscard]] InvasionUIState currentView() const noexcept { return state_->currentState(); }
    [[nodiscard]] const std::deque<std::int32_t>& animationQueue() const noexcept { return animationQueue_; }
    [[nodiscard]] std::int32_t clearedRegion() const noexcept { return clearedRegion_; }
    [[nodiscard]] double retryDelay() const noexcept { return retryDelay_; }
    [[nodiscard]] const std::shared_ptr<RegionRecordSeq>& regionSeq() const noexcept { return regionSeq_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::CountdownTimer>& timer() const noexcept { return timer_; }
    [[nodiscard]] const std::shared_ptr<InvasionOverviewUI>& overview() const noexcept { return overview_; }
    [[nodiscard]] const std::shared_ptr<InvasionExpandedUI>& expanded() const noexcept { return expanded_; }
    [[nodiscard]] const std::shared_ptr<InvasionRegionUI>& region() const noexcept { return region_; }
    [[nodiscard]] const std::shared_ptr<InvasionShopUI>& shop() const noexcept { return shop_; }
    [[nodiscard]] const std::shared_ptr<InvasionLeaderboardUI>& leaderboard() const noexcept { return leaderboard_; }
    [[nodiscard]] const std::shared_ptr<InvasionTutorialUI>& tutorial() const noexcept { return tutorial_; }

private:
    void mount(const std::shared_ptr<InvasionUIPanel>& self);
    // The region rows have arrived: one entry per row, kept in step.
    void fillRegions(const std::vector<InvasionRegionInfo>& rows);
    void setClearedRegion(std::int32_t count);
    void updateMultiplier();
    // Plays every queued animation on list, then the received items.
    template <class List>
    void playQueue(List& list);
    // The name answered: stored at the backend, then in the profile.
    void storeUsername(const std::string& name);
    void leaveScreen();

    std::shared_ptr<LumHost::UI::StateControl<InvasionUIState>> state_ =
        std::make_shared<LumHost::UI::StateControl<InvasionUIState>>(InvasionUIState::overview);
    std::shared_ptr<LumHost::UI::ButtonElement> cancelBtn_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> tutorialBtn_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> shopButton_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> leaderboardButton_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::StateControl<LumHost::UI::ActiveInactiveState>> timerState_ =
        LumHost::UI::StateControl<LumHost::UI::ActiveInactiveState>::create();
    std::shared_ptr<LumHost::UI::CountdownTimer> timer_ = LumHost::UI::CountdownTimer::create();
    std::shared_ptr<InvasionOverviewUI> overview_ = InvasionOverviewUI::create();
    std::shared_ptr<InvasionExpandedUI> expanded_ = InvasionExpandedUI::create();
    std::shared_ptr<InvasionRegionUI> region_ = InvasionRegionUI::create();
    std::shared_ptr<InvasionShopUI> shop_ = InvasionShopUI::create();
    std::shared_ptr<InvasionLeaderboardUI> leaderboard_ = InvasionLeaderboardUI::create();
    std::shared_ptr<InvasionTutorialUI> tutorial_ = InvasionTutorialUI::create();
    std::shared_ptr<RegionRecordSeq> regionSeq_ = RegionRecordSeq::create();
    std::deque<std::int32_t> animationQueue_;
    std::int32_t clearedRegion_ = 0;
    double retryDelay_ = kFirstRetrySeconds;
    bool awaitingTimeUp_ = false;
    LumEngine::concurrent::RegistrationPtr onRegionReg;
    LumEngine::concurrent::RegistrationPtr onCurrencyReg;
    LumEngine::concurrent::RegistrationPtr onInvasionReg;
    LumEngine::concurrent::RegistrationPtr onPurchaseReg;
};

}  // namespace Brask::Quarvel
