// Linked into every benchmark program: the game's log below warnings stays
// off its output from the start of the process, whatever engine or sinks its
// benchmarks make. Thousands of lines would bury the figures, and printing
// them is no part of what is measured; warnings and errors still show.
#include "framework/foundation/LogUtil.h"
#include "platform/Debug.h"
#include "platform/ProcessLogFilter.h"

namespace {

[[maybe_unused]] const bool quiet = [] {
    Platform::setProcessFilterLogType(Platform::LogType::Warning);
    // The framework's sinks print straight to standard output until the game
    // replaces them (with the engine log's, which the filter above covers).
    LumEngine::LogUtil::setLoggers([](const LumEngine::LogValue&) {},
                                   [](const LumEngine::LogValue& value) { Platform::Debug::logWarning(value.text()); },
                                   [](const LumEngine::LogValue& value) { Platform::Debug::logError(value.text()); },
                                   [](std::exception_ptr exception) { Platform::Debug::logException(exception); });
    return true;
}();

}  // namespace
