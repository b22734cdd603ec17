#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/concurrent/Future.h"
#include "game/profile/inventory/InventoryController.h"

namespace Brask::Quarvel {

// Redeems coupon codes at the makers' web service. Stateless; lazily made;
// main thread only.
class RedeemPackageController {
public:
    static constexpr const char* kRedeemPath = "/redeemPackage";
    static constexpr std::int32_t kMaxRewardAmount = InventoryController::kMaxOutsideRewardAmount;

    [[nodiscard]] static RedeemPackageController& instance();
    static void resetForTests();

    // The package's reward commands; fails with the web client's errors
    // (whose text holds the service's error) or for an answer without a
    // "rewards" list of texts. userId is the player's GUID text.
    [[nodiscard]] LumEngine::concurrent::Future<std::vector<std::string>> redeemPackage(
        const std::string& redeemCode, const std::string& userId) const;

    // The answer read; throws InvalidOperationException.
    [[nodiscard]] static std::vector<std::string> readRewards(std::string_view text);
    // Every command checked as the inventory checks outside rewards, with an
    // amount of at most kMaxRewardAmount; none (logged) when any fails, so
    // that a package is granted whole or not at all.
    [[nodiscard]] static std::optional<std::vector<InventoryController::RewardCommand>> checkedRewards(
        const std::vector<std::string>& rewards);
};

}  // namespace Brask::Quarvel
