#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/element/UIElement.h"
#include "game/services/achievement/AchievementRecord.h"

namespace Brask::Quarvel {

// One row of the achievement popup (template UI/Achievement/achievement_item):
// the record's next tier with its "achievement_title", "achievement_description",
// "progress", the fill "currentFill", the reward's picture "rewardIcon" (with
// "multiplier"), "rewardAmount" and "claimButton", interactable once the
// tier is reached. Made anew for every change of its record. Main thread only.
class AchievementItemUI final : public LumHost::UI::UIElement {
public:
    static constexpr const char* achievementTitleLabel = "achievement_title";
    static constexpr const char* progressLabel = "progress";
    static constexpr const char* rewardAmountLabel = "rewardAmount";
    static constexpr const char* multiplierLabel = "multiplier";
    static constexpr const char* achievementDescriptionLabel = "achievement_description";

    // onClaimed runs after a claim of this row.
    AchievementItemUI(const AchievementRecord& record, LumEngine::concurrent::Procedure<> onClaimed);
    // The row with its widgets mounted.
    [[nodiscard]] static std::shared_ptr<AchievementItemUI> create(const AchievementRecord& record,
                                                                   LumEngine::concurrent::Procedure<> onClaimed);

    // The hard-currency picture of an amount: "super_cash_0" to "super_cash_5".
    [[nodiscard]] static std::string hardCurrencySprite(std::int32_t amount);

    void UpdateRewardIcon();
    void UpdateProgress();
    [[nodiscard]] const BigIntFloat& progressValue() const noexcept { return record_.progressValue; }
    // 0..1; 1 once the tier's threshold is reached.
    [[nodiscard]] float currentProgressPercentage() const;
    [[nodiscard]] bool canClaim() const { return currentProgressPercentage() >= 1.0F; }
    // Claims the tier shown; nothing before it is reached.
    void claimReward();

    [[nodiscard]] AchievementType type() const noexcept { return record_.type; }
    [[nodiscard]] const AchievementRecord& record() const noexcept { return record_; }
    [[nodiscard]] const std::optional<AchievementInfo>& info() const noexcept { return info_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::SpriteElement>& progressFill() const noexcept {
        return progressFill_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::SpriteElement>& rewardSprite() const noexcept {
        return rewardSprite_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& claimBtn() const noexcept { return claimBtn_; }

private:
    AchievementRecord record_;
    std::optional<AchievementInfo> info_;
    LumEngine::concurrent::Procedure<> onClaimed_;
    std::shared_ptr<LumHost::UI::SpriteElement> progressFill_ = LumHost::UI::SpriteElement::create();
    std::shared_ptr<LumHost::UI::SpriteElement> rewardSprite_ = LumHost::UI::SpriteElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> claimBtn_ = LumHost::UI::ButtonElement::create();
};

}  // namespace Brask::Quarvel
