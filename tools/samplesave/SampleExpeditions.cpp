/*
 * Sets the unlocked flag directly in the profile's statistics, then reseeds the controller before
 * spawning, so the draw starts from the same state each time.
 */
#include "tools/samplesave/SampleExpeditions.h"

#include <cstdint>

#include "game/profile/UserProfileController.h"
#include "game/screens/expedition/ExpeditionController.h"

namespace SampleSave {

void addSampleExpeditions() {
    using namespace Brask::Quarvel;
    constexpr std::uint64_t kExpeditionSeed = 0x45585045;  // "EXPE"
    UserProfileController::instance().statistics->content()->expeditionUnlocked = true;
    auto& expeditions = ExpeditionController::instance();
    expeditions.reseed(kExpeditionSeed);
    expeditions.spawnExpedition();
}

}  // namespace SampleSave
