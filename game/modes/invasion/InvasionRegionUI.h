#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <string>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/list/UISequence.h"
#include "framework/ui/timer/CountdownTimer.h"
#include "game/modes/invasion/InvasionRecords.h"
#include "game/shell/numbers/BigIntFloat.h"
#include "game/shell/uimodel/UISkelModelElement.h"
#include "platform/TimeSpan.h"

namespace Brask::Quarvel {

struct InvasionRegionInfo;

// One region's detail (mounted under "region") of the invasion screen: its
// name, numbers, the bar of monsters killed, a countdown to its clearing
// (estimating the kills between two damage steps), its reward, the wave's
// monster and the assigned towers. "fightButton" lets the player choose the
// towers of an invaded region; "cancel" returns to the list. Main thread only.
class InvasionRegionUI final : public LumHost::UI::UIElement {
public:
    static constexpr const char* regionNameLabel = "regionName";
    static constexpr const char* rewardLabel = "reward";
    static constexpr const char* totalDpsLabel = "totalDps";
    static constexpr const char* monsterHealthLabel = "monsterHealth";
    static constexpr const char* monsterCountLabel = "monsterCount";
    static constexpr const char* progressTimerLabel = "progressCountdown";
    static constexpr const char* defendersCountLabel = "defendersCount";
    static constexpr const char* monsterKilledLabel = "monsterKilled";
    static constexpr const char* monsterKillPerHourLabel = "monsterKillPerHour";
    // Past this the countdown gives way to a message: the region is never cleared at this rate.
    static constexpr double kLongestCountdownDays = 100.0;

    [[nodiscard]] static std::shared_ptr<InvasionRegionUI> create();

    // Fills the view for the region of regionIndex and follows its record.
    void SetupPanel(std::int32_t regionIndex);
    // The numbers, countdown and tower models of record.
    void SetUp(const RegionRecord& record);
    // The bound countdown's change: the kills estimated at remainingSeconds.
    void OnProgressTimerChange(float remainingSeconds);
    void OnProgressTimerUp();
    // Clears the models and stops following the region.
    void clearModels();
    void OnCancelButtonClick();
    // Opens the tower picker for an invaded region; nothing otherwise.
    void OnFightButtonClicked();

    // The countdown's format for a remaining time, by its largest whole field.
    [[nodiscard]] static std::string countdownFormat(const Platform::TimeSpan& remaining);

    [[nodiscard]] std::int32_t currentRegionIndex() const noexcept { return currentRegionIndex_; }
    [[nodiscard]] const mpz_class& currentMonsterCount() const noexcept { return currentMonsterCount_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::CountdownTimer>& progressTimer() const noexcept {
        return progressTimer_;
    }
    [[nodiscard]] const std::shared_ptr<UISkelModelElement>& monsterModel() const noexcept { return monsterModel_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::UISequence<UISkelModelElement>>& towerModelSeq() const noexcept {
        return towerModelSeq_;
    }

private:
    void mount(const std::shared_ptr<InvasionRegionUI>& self);
    [[nodiscard]] bool invaded() const;
    // The shown region's record; a blank one when it is not invaded.
    [[nodiscard]] RegionRecord shownRecord() const;
    // The region table's row of index; none without one.
    [[nodiscard]] static const InvasionRegionInfo* regionRow(std::int32_t index);
    void showKilled(const RegionRecord& record);

    std::shared_ptr<LumHost::UI::ButtonElement> cancelBtn_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> fightBtn_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::SpriteElement> progressFill_ = LumHost::UI::SpriteElement::create();
    std::shared_ptr<LumHost::UI::UIElement> reward_ = std::make_shared<LumHost::UI::UIElement>();
    std::shared_ptr<LumHost::UI::CountdownTimer> progressTimer_ = LumHost::UI::CountdownTimer::create();
    std::shared_ptr<UISkelModelElement> monsterModel_ = UISkelModelElement::create();
    std::shared_ptr<LumHost::UI::UISequence<UISkelModelElement>> towerModelSeq_ =
        LumHost::UI::UISequence<UISkelModelElement>::create();
    // Clicks and the region subscription hold the view weakly.
    std::weak_ptr<InvasionRegionUI> self_;
    LumEngine::concurrent::RegistrationPtr onRegionRecordUpdated;
    BigIntFloat initialMonsterCount_;
    mpz_class currentMonsterCount_;
    double totalTimerSeconds_ = 0.0;
    std::int32_t currentRegionIndex_ = -1;
};

}  // namespace Brask::Quarvel
