/*
 * Turns a coupon code into reward commands in two separate steps. redeemPackage posts the code and
 * has readRewards take the reward texts out of the reply; checkedRewards, which the coupon popup
 * calls afterwards, parses those texts and accepts or refuses them as a group. Nothing is granted
 * here.
 */
#include "game/services/community/RedeemPackageController.h"

#include "framework/foundation/LumException.h"
#include "framework/host/json/JsonSerializationException.h"
#include "framework/host/json/JsonSerializer.h"
#include "game/services/backend/FutureChain.h"
#include "game/services/community/MakersPost.h"
#include "game/services/community/RedeemPackageProtocol.h"
#include "game/shell/LazySingleton.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

namespace {
using Slot = LazySingleton<RedeemPackageController>;
}  // namespace

RedeemPackageController& RedeemPackageController::instance() {
    return *Slot::get([] { return std::make_unique<RedeemPackageController>(); });
}

void RedeemPackageController::resetForTests() { Slot::reset(); }

std::vector<std::string> RedeemPackageController::readRewards(std::string_view text) {
    // Holds none of the phrases that RedeemCouponPopupUIPanel::errorKey looks for, so the player
    // sees Message_ServerErrorUnknown for such an answer.
    constexpr const char* kBad = "The package answer has no \"rewards\" list of texts";
    Serialization::JsonToken answer;
    try {
        answer = Serialization::JsonSerializer::parse(text);
    } catch (const Serialization::JsonSerializationException&) {
        throw LumEngine::InvalidOperationException(kBad);
    }
    // end() also stands for an answer that is not an object, so one comparison below covers both
    // cases. {"rewards":[]} is valid and gives an empty list, while {"rewards":["a",1]} throws at
    // the number and returns nothing.
    const auto rewards = answer.is_object() ? answer.find("rewards") : answer.end();
    if (rewards == answer.end() || !rewards->is_array()) throw LumEngine::InvalidOperationException(kBad);
    std::vector<std::string> commands;
    for (const auto& each : *rewards) {
        if (!each.is_string()) throw LumEngine::InvalidOperationException(kBad);
        commands.push_back(each.get<std::string>());
    }
    return commands;
}

std::optional<std::vector<InventoryController::RewardCommand>> RedeemPackageController::checkedRewards(
    const std::vector<std::string>& rewards) {
    std::vector<InventoryController::RewardCommand> commands;
    for (const std::string& reward : rewards) {
        std::optional<InventoryController::RewardCommand> command = InventoryController::checkedRewardString(reward);
        // Leaving here drops the commands collected so far: with a bad second reward of three, the
        // first is not returned and the third is not looked at.
        if (!command) return std::nullopt;
        // An amount equal to the limit still passes.
        if (command->amount > kMaxRewardAmount) {
            Platform::Debug::logError("Refused reward \"" + reward + "\": the amount is above " +
                                      std::to_string(kMaxRewardAmount));
            return std::nullopt;
        }
        commands.push_back(std::move(*command));
    }
    return commands;
}

LumEngine::concurrent::Future<std::vector<std::string>> RedeemPackageController::redeemPackage(
    const std::string& redeemCode, const std::string& userId) const {
    return mapOrPass(postToMakers(kRedeemPath, RedeemPackageProtocol::RedeemPackageRequest{redeemCode, userId}),
                     [](const std::string& text) { return readRewards(text); });
}

}  // namespace Brask::Quarvel
