#pragma once

#include <string>
#include <vector>

namespace Tolvenar {

// The bounty lane of the play screen while the combat shows: "spawned 3/10,
// on lane 2", with ", paused" while the quit question holds it. Empty on
// every other screen. Main thread only.
struct BountyReport {
    [[nodiscard]] static std::vector<std::string> lane();
};

}  // namespace Tolvenar
