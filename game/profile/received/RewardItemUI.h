#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/state/StateControl.h"
#include "game/shell/data/rows/IAPRewardType.h"

namespace Brask::Quarvel {

// One reward listed before it is received (mission and achievement rows):
// "rewardController" shows the kind and holds the kind's values
// ("hc_amount", "boostMultiplier", "boostDuration", "chest_amount",
// "instantCashDuration", "instantCashAmount", "ticketAmount") with
// "rewardController.boostIcon" and "rewardController.chestIcon". An
// instant-cash line follows the game's idle income. Main thread only.
class RewardItemUI final : public LumHost::UI::UIElement {
public:
    // Use create(): the line mounts its parts on itself.
    RewardItemUI();

    // An empty line (kind "none").
    [[nodiscard]] static std::shared_ptr<RewardItemUI> create();
    // A bounty reward "kind(id, amount)"; throws InvalidArgumentException
    // for one that does not read.
    [[nodiscard]] static std::shared_ptr<RewardItemUI> create(std::string_view bountyReward);
    [[nodiscard]] static std::shared_ptr<RewardItemUI> create(IAPRewardType type, std::int32_t amount,
                                                             const std::string& id);

    // Shows the reward; a kind without a line logs "This type is not handled yet".
    void SetUpRewardItem(IAPRewardType type, std::int32_t amount, const std::string& id);
    // "instantCashAmount" again from `rewardId` at the current income.
    void SetInstantCashAmount();

    [[nodiscard]] const std::shared_ptr<LumHost::UI::StateControl<IAPRewardType>>& sc() const noexcept { return sc_; }
    [[nodiscard]] const std::string& rewardId() const noexcept { return rewardId_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::SpriteElement>& boostIcon() const noexcept { return boostIcon_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::SpriteElement>& chestIcon() const noexcept { return chestIcon_; }

private:
    std::shared_ptr<LumHost::UI::StateControl<IAPRewardType>> sc_ = LumHost::UI::StateControl<IAPRewardType>::create();
    std::string rewardId_;
    std::shared_ptr<LumHost::UI::SpriteElement> boostIcon_ = LumHost::UI::SpriteElement::create();
    std::shared_ptr<LumHost::UI::SpriteElement> chestIcon_ = LumHost::UI::SpriteElement::create();
    LumEngine::concurrent::RegistrationPtr OnWorldIdleCashChange;
};

}  // namespace Brask::Quarvel
