#pragma once

#include "platform/EngineLog.h"

namespace Platform {

// Benchmark and test hook, process-wide: every engine log, and the console
// lines logged while no engine runs, drop the lines of a kind below lowest
// (in the order Log, Warning, Error, Exception) on top of each log's own
// filter. Log at first, so every line passes. Thread-safe.
void setProcessFilterLogType(LogType lowest);
[[nodiscard]] LogType processFilterLogType();

}  // namespace Platform
