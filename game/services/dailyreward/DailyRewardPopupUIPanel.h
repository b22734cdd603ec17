#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/list/UISequence.h"
#include "framework/ui/state/ActiveInactiveState.h"
#include "framework/ui/state/StateControl.h"
#include "framework/ui/timer/CountdownTimer.h"
#include "game/shell/data/rows/DailyRewardInfo.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// How a day of a track shows.
LUM_ENUM(DailyItemState, std::int32_t, current = 0, normal = 1, claimed = 2)

// One day of a track (template UI/DailyReward/daily_reward_item): its state,
// the reward's picture "reward" (with "text": a boost's multiplier or an
// instant-cash duration), the track's "frame", "dateLabel" (the day) and
// "rewardLabel" (the amount as the table writes it). A reward the popup
// has no picture for shows "daily_none", logged. Main thread only.
class DailyRewardItemUI final : public LumHost::UI::StateControl<DailyItemState> {
public:
    DailyRewardItemUI(const DailyRewardItemInfo& row, DailyRewardType type);
    [[nodiscard]] static std::shared_ptr<DailyRewardItemUI> create(const DailyRewardItemInfo& row,
                                                                   DailyRewardType type);

    // The picture of a reward command: hard currency by amount
    // ("super_cash_0" to "super_cash_5"), a boost's or instant cash's icon,
    // the chest tier, "gachaTicketCurrency"; "daily_none" otherwise.
    [[nodiscard]] static std::string spriteOf(const std::string& rewardCommand);

    [[nodiscard]] const DailyRewardItemInfo& row() const noexcept { return row_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::SpriteElement>& rewardSprite() const noexcept {
        return rewardSprite_;
    }

private:
    DailyRewardItemInfo row_;
    std::shared_ptr<LumHost::UI::SpriteElement> rewardSprite_ = LumHost::UI::SpriteElement::create();
    std::shared_ptr<LumHost::UI::StateControl<DailyRewardType>> frame_ =
        LumHost::UI::StateControl<DailyRewardType>::create();
};

// The daily-reward popup ("daily_reward_popup_panel"): a track's days, the
// claim of today's reward and the countdown to the next local midnight.
// Under "uiState" (active for a claim, inactive for a look only):
// "title_bg" (the track), "ItemContent" (the days), "cancel", "collect"
// (active while a claim is possible; its "active" claims) and
// "countdownText". Main thread only.
class DailyRewardPopupUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};
    friend class PanelSingleton<DailyRewardPopupUIPanel>;

public:
    using ActiveInactive = LumHost::UI::StateControl<LumHost::UI::ActiveInactiveState>;

    explicit DailyRewardPopupUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<DailyRewardPopupUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // Shows the track with today's claim, and follows its record while open.
    void inquire(DailyRewardType type);
    // Shows the track's days, all normal, with no claim.
    void preview(DailyRewardType type);
    // Recomputes the days' states and the claim of the current track,
    // restarting a finished track that can be claimed again.
    void RefreshDailyRewardList();
    // Claims today's reward of the current track; nothing when it is not due.
    void OnCollectBtnPressed();
    // The collect state, and the countdown shown (and restarted) when no claim is possible.
    void UpdateState(bool claimPossible);
    // Pauses the countdown and stops following the record.
    void cleanUp() override;

    [[nodiscard]] DailyRewardType currentType() const noexcept { return type_; }
    [[nodiscard]] const std::shared_ptr<ActiveInactive>& uiState() const noexcept { return uiState_; }
    [[nodiscard]] const std::shared_ptr<ActiveInactive>& collect() const noexcept { return collect_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& collectButton() const noexcept {
        return collectButton_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& cancelButton() const noexcept { return cancel_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::CountdownTimer>& countdown() const noexcept { return countdown_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::UISequence<DailyRewardItemUI>>& items() const noexcept {
        return items_;
    }
    // "HhMmSs" from one hour left, "MmSs" from one minute, else "Ss".
    [[nodiscard]] static std::string timerFormat(const Platform::TimeSpan& remaining);

private:
    void mount(const std::shared_ptr<DailyRewardPopupUIPanel>& self);
    void buildDays(DailyRewardType type);
    void setDayStates(std::int32_t claimed, bool claimPossible);

    DailyRewardType type_ = DailyRewardType::StandardDailyReward;
    std::shared_ptr<ActiveInactive> uiState_ = ActiveInactive::create();
    std::shared_ptr<LumHost::UI::StateControl<DailyRewardType>> titleBg_ =
        LumHost::UI::StateControl<DailyRewardType>::create();
    std::shared_ptr<LumHost::UI::UISequence<DailyRewardItemUI>> items_ =
        LumHost::UI::UISequence<DailyRewardItemUI>::create();
    std::shared_ptr<LumHost::UI::ButtonElement> cancel_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<ActiveInactive> collect_ = ActiveInactive::create();
    std::shared_ptr<LumHost::UI::ButtonElement> collectButton_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::CountdownTimer> countdown_ = LumHost::UI::CountdownTimer::create();
    LumEngine::concurrent::RegistrationPtr recordReg_;
    std::weak_ptr<DailyRewardPopupUIPanel> self_;
};

}  // namespace Brask::Quarvel
