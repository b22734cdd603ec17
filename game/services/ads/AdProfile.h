#pragma once

#include <string>

namespace Brask::Quarvel {

// The mediation SDK's app key (a setting) and the reward id (empty here).
struct AdProfile {
    std::string appId;
    std::string rewardId;

    // "AppId: {0}, RewardId: {1}". Holds the key: for no log line.
    [[nodiscard]] std::string toString() const { return "AppId: " + appId + ", RewardId: " + rewardId; }
};

}  // namespace Brask::Quarvel
