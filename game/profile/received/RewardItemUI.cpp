/*
 * Fills one reward line by kind. The create forms mount the line's parts and pass the reward to
 * SetUpRewardItem, which selects the state and writes that kind's values. Instant cash is the one
 * kind that stays live: it computes its amount at once and again whenever the watched idle cash
 * reports a change, using the stored reward id.
 */
#include "game/profile/received/RewardItemUI.h"

#include "framework/foundation/EnumReflection.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/profile/boost/BoostInfo.h"
#include "game/profile/inventory/ChestTier.h"
#include "game/profile/received/ReceivedItemsNeighbours.h"
#include "game/profile/received/RewardTexts.h"
#include "game/shell/data/rows/BountyMissionInfo.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

// Mounting is left to create(), since attachSubMap is given a shared pointer to the line, which a
// constructor doesn't have.
RewardItemUI::RewardItemUI() { sc_->setCurrentState(IAPRewardType::none); }

std::shared_ptr<RewardItemUI> RewardItemUI::create() {
    auto line = std::make_shared<RewardItemUI>();
    using LumEngine::observable::Observable::attachSubMap;
    // The sub-maps live as long as the line.
    (void)attachSubMap(line, line->sc_, std::string("rewardController"));
    (void)attachSubMap(line->sc_, line->boostIcon_, std::string("boostIcon"));
    (void)attachSubMap(line->sc_, line->chestIcon_, std::string("chestIcon"));
    return line;
}

std::shared_ptr<RewardItemUI> RewardItemUI::create(std::string_view bountyReward) {
    const auto reward = BountyMissionInfoManager::SplitBountyRewardString(bountyReward);
    return create(reward.type, reward.amount, reward.id);
}

std::shared_ptr<RewardItemUI> RewardItemUI::create(IAPRewardType type, std::int32_t amount, const std::string& id) {
    auto line = create();
    line->SetUpRewardItem(type, amount, id);
    return line;
}

void RewardItemUI::SetUpRewardItem(IAPRewardType type, std::int32_t amount, const std::string& id) {
    sc_->setCurrentState(type);
    rewardId_ = id;
    // Ends the watch of an earlier instant-cash reward before the line takes another kind;
    // otherwise its callback would go on writing amounts for the new id.
    OnWorldIdleCashChange.reset();
    switch (type) {
        case IAPRewardType::hardcurrency: sc_->set("hc_amount", amount); break;
        case IAPRewardType::boost:
            if (const auto row = BoostInfoManager::get(id)) {
                sc_->set("boostMultiplier", RewardTexts::multiplier(*row));
                sc_->set("boostDuration", row->boostDurationDisplay);
                boostIcon_->setSpriteName(BoostInfoManager::getSpriteName(row->boostMultiplier));
            }
            break;
        case IAPRewardType::instantcash:
            if (const auto row = InstantCashInfoManager::get(id)) sc_->set("instantCashDuration", row->instantCashDurationDisplay);
            // Sets the first amount directly, so that the line doesn't wait for a change in
            // income. It reads rewardId_, which must be set before this call.
            SetInstantCashAmount();
            // The callback holds a plain pointer to the line, so the registration is kept as a
            // member and is released together with it.
            OnWorldIdleCashChange =
                GameForShell::instance().watchTotalIdleCash([this](const std::string&) { SetInstantCashAmount(); });
            break;
        case IAPRewardType::chest:
            // Only an id that names a ChestTier value sets the icon. The amount is written either
            // way: 3 reads "x3".
            if (const auto tier = LumEngine::enumParse<ChestTier>(id)) chestIcon_->setSpriteName(LumEngine::enumName(*tier));
            sc_->set("chest_amount", "x" + std::to_string(amount));
            break;
        case IAPRewardType::currency: sc_->set("ticketAmount", "x" + std::to_string(amount)); break;
        default: Platform::Debug::logError("This type is not handled yet"); break;
    }
}

// Turns the row's minutes into cash through calculateInstantCash, which must be installed before
// an instant-cash line with a known id is set up. An id without a row leaves the shown amount as
// it is.
void RewardItemUI::SetInstantCashAmount() {
    const auto row = InstantCashInfoManager::get(rewardId_);
    if (!row) return;
    sc_->set("instantCashAmount", BigIntHelper::toDisplayString(ReceivedItemsNeighbours::instance().calculateInstantCash(
                                      row->instantCashDurationMinutes)));
}

}  // namespace Brask::Quarvel
