/*
 * Forwards the benchmarks' screen reset to the screen tests' own.
 */
#include "bench/support/StationMine.h"
#include "tests/game/screens/ScreenSingletons.h"

namespace LumBench {

void resetScreenSingletons() { ScreenTest::resetScreenSingletons(); }

}  // namespace LumBench
