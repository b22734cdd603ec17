/*
 * Turns each logging call into one LogEntry and passes it to the private write, which filters it,
 * echoes it to the console and hands it to the listeners. The public log calls differ in the type
 * they stamp; logException also derives its text from the exception and keeps the exception. One
 * mutex guards the listener list, the echo flag and the lowest type.
 */
#include "platform/EngineLog.h"

#include "platform/Console.h"
#include "platform/Object.h"
#include "platform/ProcessLogFilter.h"

namespace Platform {

std::string exceptionText(const std::exception_ptr& exception) {
    // Rethrowing a null exception_ptr is undefined behaviour, so null gets its own text first.
    if (!exception) return "null exception";
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

namespace {
LogEntry makeEntry(LogType type, std::string message, const Object* context) {
    LogEntry entry;
    entry.type = type;
    entry.message = std::move(message);
    if (context != nullptr) {
        // Held weakly, so a stored entry does not keep the object alive; the name goes in beside
        // it because the object may be gone when the entry is read.
        entry.context = context->weak_from_this();
        entry.contextName = context->name();
    }
    return entry;
}
}  // namespace

void EngineLog::log(std::string_view message, const Object* context) {
    write(makeEntry(LogType::Log, std::string(message), context));
}

void EngineLog::logWarning(std::string_view message, const Object* context) {
    write(makeEntry(LogType::Warning, std::string(message), context));
}

void EngineLog::logError(std::string_view message, const Object* context) {
    write(makeEntry(LogType::Error, std::string(message), context));
}

void EngineLog::logException(std::exception_ptr exception, const Object* context) {
    LogEntry entry = makeEntry(LogType::Exception, exceptionText(exception), context);
    entry.exception = std::move(exception);
    write(std::move(entry));
}

std::size_t EngineLog::addListener(Listener listener) {
    const std::scoped_lock lock(mutex_);
    const std::size_t id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void EngineLog::removeListener(std::size_t id) {
    const std::scoped_lock lock(mutex_);
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

bool EngineLog::consoleEcho() const {
    const std::scoped_lock lock(mutex_);
    return consoleEcho_;
}

void EngineLog::setConsoleEcho(bool echo) {
    const std::scoped_lock lock(mutex_);
    consoleEcho_ = echo;
}

LogType EngineLog::filterLogType() const {
    const std::scoped_lock lock(mutex_);
    return lowest_;
}

void EngineLog::setFilterLogType(LogType lowest) {
    const std::scoped_lock lock(mutex_);
    lowest_ = lowest;
}

void EngineLog::write(LogEntry entry) {
    std::vector<Listener> listeners;
    bool echo = false;
    {
        const std::scoped_lock lock(mutex_);
        // A line must reach both thresholds: with lowest_ at Warning, a Log line ends here, before
        // console and listeners.
        if (entry.type < lowest_ || entry.type < processFilterLogType()) return;
        echo = consoleEcho_;
        listeners.reserve(listeners_.size());
        // Copies the listeners so they can run after the lock is released; a listener that logs or
        // changes the list would otherwise lock this non-recursive mutex twice.
        for (const auto& [id, listener] : listeners_) listeners.push_back(listener);
    }
    if (echo) Console::writeLine(entry.message);
    for (const auto& listener : listeners) listener(entry);
}

}  // namespace Platform
