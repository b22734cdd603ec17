/*
 * Builds one popup row from a snapshot of a record and the tier that follows its last claim. The
 * constructor fills the labels, the reward picture and the progress; create then wires the click
 * and mounts the widgets, which needs a shared_ptr to the row. Nothing in the row follows later
 * changes of the record, so a changed record needs a new row. A claim goes to the controller,
 * which checks the live record again, and then runs the callback given by the list's owner.
 */
#include "game/services/achievement/AchievementItemUI.h"

#include <algorithm>
#include <utility>

#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/profile/boost/BoostInfo.h"
#include "game/services/achievement/AchievementController.h"
#include "game/shell/numbers/BigIntHelper.h"

namespace Brask::Quarvel {
namespace {

constexpr std::int32_t kLastHardCurrencyPicture = 5;

// The text with its first "{0}" replaced; the table's texts are not format strings.
std::string withThreshold(std::string text, const std::string& threshold) {
    // Only the first placeholder is filled: with threshold 5, "{0} of {0}" becomes "5 of {0}". A
    // text without one comes back unchanged.
    const std::string::size_type slot = text.find("{0}");
    if (slot != std::string::npos) text.replace(slot, 3, threshold);
    return text;
}

}  // namespace

AchievementItemUI::AchievementItemUI(const AchievementRecord& record, LumEngine::concurrent::Procedure<> onClaimed)
    : record_(record), info_(AchievementController::nextTier(record)), onClaimed_(std::move(onClaimed)) {
    set(rewardAmountLabel, std::string());
    set(achievementDescriptionLabel, std::string());
    // Without a tier left, the amount and description keep the empty texts set above.
    if (info_) {
        set(achievementTitleLabel, info_->display.localized());
        AchievementInfoManager::Row row;
        if (AchievementInfoManager::instance()->tryGetValue(record.type, row) && row) {
            set(achievementDescriptionLabel,
                withThreshold(row->Description.localized(), BigIntHelper::toDisplayString(info_->value)));
        }
    }
    UpdateRewardIcon();
    UpdateProgress();
}

std::shared_ptr<AchievementItemUI> AchievementItemUI::create(const AchievementRecord& record,
                                                             LumEngine::concurrent::Procedure<> onClaimed) {
    auto row = std::make_shared<AchievementItemUI>(record, std::move(onClaimed));
    // The row owns the button and the button owns this handler, so a strong pointer here would
    // form a cycle and keep the row alive for good.
    const std::weak_ptr<AchievementItemUI> weak = row;
    row->claimBtn_->setLeftClick([weak] {
        if (const auto self = weak.lock()) self->claimReward();
    });
    using LumEngine::observable::Observable::attachSubMap;
    // The sub-maps live as long as the row.
    (void)attachSubMap(row, row->claimBtn_, std::string("claimButton"));
    (void)attachSubMap(row, row->progressFill_, std::string("currentFill"));
    (void)attachSubMap(row, row->rewardSprite_, std::string("rewardIcon"));
    return row;
}

std::string AchievementItemUI::hardCurrencySprite(std::int32_t amount) {
    // Each 50 moves one picture on: 49 gives 0, 120 gives 2, and 250 or more stays at 5. Negative
    // amounts give 0.
    return "super_cash_" + std::to_string(std::min(kLastHardCurrencyPicture, std::max(0, amount / 50)));
}

void AchievementItemUI::UpdateRewardIcon() {
    if (!info_) return;
    switch (info_->rewardType) {
        case IAPRewardType::hardcurrency:
            rewardSprite_->setSpriteName(hardCurrencySprite(info_->amount));
            set(rewardAmountLabel, "x" + std::to_string(info_->amount));
            // The multiplier belongs to boosts only, so the other kinds blank it.
            rewardSprite_->set(multiplierLabel, std::string());
            break;
        case IAPRewardType::chest:
            // For a chest the reward's ID doubles as its sprite name.
            rewardSprite_->setSpriteName(info_->rewardID);
            set(rewardAmountLabel, "x" + std::to_string(info_->amount));
            rewardSprite_->set(multiplierLabel, std::string());
            break;
        case IAPRewardType::boost:
            // A boost ID without an entry leaves the picture unset and the amount empty.
            if (const std::optional<BoostInfo> boost = BoostInfoManager::get(info_->rewardID)) {
                rewardSprite_->setSpriteName(BoostInfoManager::getSpriteName(boost->boostMultiplier));
                set(rewardAmountLabel, boost->boostDurationDisplay);
                rewardSprite_->set(multiplierLabel, "x" + std::to_string(boost->boostMultiplier));
            }
            break;
        default: break;
    }
}

float AchievementItemUI::currentProgressPercentage() const {
    // Having no tier gives 0, not the 1 that progressRatio gives for a threshold of 0, so such a
    // row can't be claimed.
    if (!info_) return 0.0F;
    return AchievementController::progressRatio(record_.progressValue, info_->value);
}

void AchievementItemUI::UpdateProgress() {
    const float ratio = currentProgressPercentage();
    progressFill_->setFill(ratio);
    // The button uses the same test as canClaim, so it is enabled exactly when claimReward would
    // go on.
    claimBtn_->setInteractable(ratio >= 1.0F);
    if (ratio >= 1.0F) {
        set(progressLabel, LumEngine::datastructure::LocalizationKey("Completed!").localized());
    } else {
        set(progressLabel, record_.progressValue.toString() + "/" +
                               BigIntHelper::toDisplayString(info_ ? info_->value : mpz_class(0)));
    }
}

void AchievementItemUI::claimReward() {
    if (!canClaim()) return;
    // The claim changes the record and may make the list replace this row. Callers therefore hold
    // a shared_ptr across the call, as onClaimed_ is still read afterwards.
    AchievementController::instance().processClaimReward(record_.type);
    if (onClaimed_) onClaimed_();
}

}  // namespace Brask::Quarvel
