/*
 * Forwards to the shell tests' reset, apart from the mine's half.
 */
#include "bench/support/FreshGame.h"
#include "tests/game/shell/ShellSingletons.h"

namespace LumBench {

void resetShellSingletons() { ShellTest::resetShellSingletons(); }

}  // namespace LumBench
