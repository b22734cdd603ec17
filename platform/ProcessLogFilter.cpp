/*
 * Holds one process-wide log threshold in an atomic; relaxed order suffices because no other data
 * is published through it.
 */
#include "platform/ProcessLogFilter.h"

#include <atomic>

namespace Platform {

namespace {
std::atomic<LogType>& lowestKind() {
    static std::atomic<LogType> lowest{LogType::Log};
    return lowest;
}
}  // namespace

void setProcessFilterLogType(LogType lowest) { lowestKind().store(lowest, std::memory_order_relaxed); }

LogType processFilterLogType() { return lowestKind().load(std::memory_order_relaxed); }

}  // namespace Platform
