/*
 * Gives the bounty controller a fixed cycle of picks before the mission list is built, so the list
 * does not depend on chance.
 */
#include "tools/samplesave/SampleBountyMissions.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "game/modes/bounty/BountyMissionController.h"

namespace SampleSave {

void addSampleBountyMissions() {
    using namespace Brask::Quarvel;
    static constexpr std::int32_t kPicks[] = {0, 0, 2};
    auto& bounty = BountyMissionController::instance();
    // Picks are capped at n - 1: with n = 2, the third pick becomes 1.
    bounty.setGenerator([next = std::size_t{0}](std::int32_t n) mutable {
        return std::min(kPicks[next++ % std::size(kPicks)], n - 1);
    });
    bounty.initBountyMissionList();
    BountyMissionController::registerSaveOwner();
}

}  // namespace SampleSave
