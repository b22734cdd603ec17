#include "game/shell/data/rows/BountyMissionInfo.h"

#include <charconv>
#include <vector>

#include "framework/foundation/LumException.h"
#include "game/shell/data/InfoUtil.h"

namespace Brask::Quarvel {

BountyMissionInfoManager::BountyReward BountyMissionInfoManager::SplitBountyRewardString(std::string_view text) {
    std::vector<std::string> arguments;
    BountyReward reward;
    reward.type = InfoUtil::parseCommand<IAPRewardType>(text, arguments);
    if (arguments.size() < 2) {
        throw LumEngine::InvalidArgumentException("A bounty reward needs an id and an amount: " + std::string(text));
    }
    reward.id = arguments[0];
    const std::string& amount = arguments[1];
    const auto [end, error] = std::from_chars(amount.data(), amount.data() + amount.size(), reward.amount);
    if (error != std::errc() || end != amount.data() + amount.size() || amount.empty()) {
        throw LumEngine::InvalidArgumentException("A bounty reward amount is no integer: " + std::string(text));
    }
    return reward;
}

}  // namespace Brask::Quarvel
