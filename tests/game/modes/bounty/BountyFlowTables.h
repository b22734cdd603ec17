#pragma once

namespace BountyTest {

// The texts, the daily limits (the day's full) and the hit-point factors of
// the sample game.
void loadBountyFlowTables();

}  // namespace BountyTest
