#pragma once

namespace MineTest {

// What the mine asks of the layers above it, answered as a game without them
// would: no TV drops, no fly-in, no tutorial, no package offer, no referral
// bonus (a multiplier of 1). For the tests and benchmarks that run the mine
// without the program's wiring; a test that needs one of these calls
// installs its own after this.
void installIdleGameForMine();

}  // namespace MineTest
