/*
 * Sets up a started sample mine with 30 open floors for as long as the object lives. Both ends
 * reset the shell and mine singletons, so two of these must not overlap.
 */
#include "bench/support/FullMine.h"
#include "bench/support/FreshGame.h"

#include <cstdint>

#include "bench/support/SetupFailure.h"
#include "game/mine/root/QuarvelController.h"
#include "game/profile/UserProfileController.h"
#include "platform/SystemClock.h"
#include "tests/game/mine/SampleMine.h"

namespace LumBench {

using namespace Brask::Quarvel;

FullMine::FullMine(std::optional<Platform::DateTime> clock) : fixedClock_(clock.has_value()) {
    LumBench::resetShellSingletons();
    MineTest::resetMineSingletons();
    // Fixed before the engine and the profile are made, so that both start on the given time.
    if (clock) Platform::SystemClock::setFixedUtcNow(*clock);
    engine_ = std::make_unique<Platform::Engine>();
    MineTest::prepareSampleMine(*engine_);
    MineTest::makeSampleProfile();
    for (std::int32_t row = 1; row <= 30; ++row) {
        UserProfileController::instance().unblockFloor("1", row);
        UserProfileController::instance().unlockFloor("1", row);
        // Odd rows get tw01 and even rows tw03, 15 of each.
        static_cast<void>(MineTest::giveSampleTower(row % 2 ? "tw01" : "tw03", row));
    }
    rootObject_ = MineTest::makeSampleRoot(*engine_);
    if (!rootObject_ || !MineTest::fillSamplePools(*engine_, 30)) setupFailed("the sample templates are missing");
    root_ = rootObject_->getComponent<QuarvelController>();
    root_->initialize();
    root_->start_();
}

// Undoes the constructor backwards: the root is cleared while its object and the engine still
// exist, and the singletons are reset last.
FullMine::~FullMine() {
    root_->clear();
    root_.reset();
    rootObject_.reset();
    engine_.reset();
    if (fixedClock_) Platform::SystemClock::setFixedUtcNow(std::nullopt);
    MineTest::resetMineSingletons();
    LumBench::resetShellSingletons();
}

}  // namespace LumBench
