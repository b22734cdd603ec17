#pragma once

#include <string_view>

namespace LumBench {

// Ends the benchmark program at once with exit status 1, after
// "PROGRAM: set-up failed: REASON" on standard error: a benchmark that cannot
// set up measures nothing, and a run that carried on would hide it.
[[noreturn]] void setupFailed(std::string_view reason);

}  // namespace LumBench
