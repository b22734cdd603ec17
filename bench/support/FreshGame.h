#pragma once

namespace LumBench {

// Every singleton a game session fills, fresh, so that sessions in one
// process start as separate runs of the program would (the app tests' reset).
void resetGameSingletons();

// Its shell half, a unit of its own: the two halves' headers together take
// longer to compile than a unit may.
void resetShellSingletons();

}  // namespace LumBench
