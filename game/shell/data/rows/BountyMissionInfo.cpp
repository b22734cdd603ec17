/*
 * Splits a mission's reward text into kind, id and amount, and throws rather than return a partly
 * filled reward.
 */
#include "game/shell/data/rows/BountyMissionInfo.h"

#include <optional>
#include <vector>

#include "framework/foundation/LumException.h"
#include "game/shell/data/InfoUtil.h"

namespace Brask::Quarvel {

BountyMissionInfoManager::BountyReward BountyMissionInfoManager::SplitBountyRewardString(std::string_view text) {
    std::vector<std::string> arguments;
    BountyReward reward;
    reward.type = InfoUtil::parseCommand<IAPRewardType>(text, arguments);
    // Guards the reads of arguments[0] and arguments[1] below; arguments after the second are
    // ignored, so a third one raises no error.
    if (arguments.size() < 2) {
        throw LumEngine::InvalidArgumentException("A bounty reward needs an id and an amount: " + std::string(text));
    }
    reward.id = arguments[0];
    const std::optional<std::int32_t> amount = InfoUtil::parseWholeNumber(arguments[1]);
    if (!amount) throw LumEngine::InvalidArgumentException("A bounty reward amount is no integer: " + std::string(text));
    reward.amount = *amount;
    return reward;
}

}  // namespace Brask::Quarvel
