#include "framework/foundation/LogUtil.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

#include "framework/foundation/NoDestructor.h"

namespace LumEngine {

namespace {

struct Sinks {
    LogUtil::Sink logger;
    LogUtil::Sink warningLogger;
    LogUtil::Sink errorLogger;
    LogUtil::ExceptionSink exceptionLogger;
};

void writeLine(const std::string& text) {
    const std::string line = text + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

std::shared_ptr<const Sinks> consoleSinks() {
    const LogUtil::Sink console = [](const LogValue& v) { writeLine(v.text()); };
    return std::make_shared<const Sinks>(Sinks{
        console, console, console, [](std::exception_ptr e) { writeLine(exceptionMessage(e)); }});
}

// Swapped whole, read as a snapshot: a sink never runs under the lock.
struct SinkSlot {
    std::mutex mutex;
    std::shared_ptr<const Sinks> sinks = consoleSinks();

    std::shared_ptr<const Sinks> current() {
        const std::scoped_lock lock(mutex);
        return sinks;
    }
    void replace(std::shared_ptr<const Sinks> next) {
        const std::scoped_lock lock(mutex);
        sinks = std::move(next);
    }
};

SinkSlot& slot() {
    static NoDestructor<SinkSlot> instance;
    return *instance;
}

}  // namespace

void LogUtil::setLoggers(Sink logger, Sink warningLogger, Sink errorLogger, ExceptionSink exceptionLogger) {
    if (!logger || !warningLogger || !errorLogger || !exceptionLogger)
        throw ArgumentNullException("LogUtil.setLoggers needs all four sinks");
    slot().replace(std::make_shared<const Sinks>(
        Sinks{std::move(logger), std::move(warningLogger), std::move(errorLogger), std::move(exceptionLogger)}));
}

void LogUtil::log(const LogValue& value) { slot().current()->logger(value); }
void LogUtil::logWarning(const LogValue& value) { slot().current()->warningLogger(value); }
void LogUtil::logError(const LogValue& value) { slot().current()->errorLogger(value); }
void LogUtil::logLine(std::string_view text) { slot().current()->logger(LogValue(text)); }
void LogUtil::logException(std::exception_ptr exception) { slot().current()->exceptionLogger(exception); }
void LogUtil::resetToDefaults() { slot().replace(consoleSinks()); }

}  // namespace LumEngine
