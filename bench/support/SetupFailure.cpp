#include "bench/support/SetupFailure.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace LumBench {

void setupFailed(std::string_view reason) {
    const char* program = benchmark::BenchmarkReporter::Context::executable_name;
    std::fflush(stdout);
    std::fprintf(stderr, "%s: set-up failed: %.*s\n", program != nullptr ? program : "benchmark",
                 static_cast<int>(reason.size()), reason.data());
    std::fflush(stderr);
    // No unwinding and no static destructors: the set-up's engine and the
    // game's threads are half made, and nothing should run on them now.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace LumBench
