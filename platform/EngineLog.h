#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

class Object;

enum class LogType { Log, Warning, Error, Exception };

// One line of the engine log, with the object it concerns, if any.
struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    std::weak_ptr<const Object> context;
    std::string contextName;         // the context's name when logged; empty without context
    std::exception_ptr exception;    // set for LogType::Exception
};

// The engine's log: four kinds of line, each with an optional context object.
// Lines go to the process console (unless echo is off) and to every
// listener. Thread-safe; listeners run outside the lock, on the logging thread.
class EngineLog {
public:
    using Listener = std::function<void(const LogEntry&)>;

    EngineLog() = default;
    EngineLog(const EngineLog&) = delete;
    EngineLog& operator=(const EngineLog&) = delete;

    void log(std::string_view message, const Object* context = nullptr);
    void logWarning(std::string_view message, const Object* context = nullptr);
    void logError(std::string_view message, const Object* context = nullptr);
    // The line is the exception's message.
    void logException(std::exception_ptr exception, const Object* context = nullptr);

    // Returns the id that removes it.
    [[nodiscard]] std::size_t addListener(Listener listener);
    void removeListener(std::size_t id);

    [[nodiscard]] bool consoleEcho() const;
    void setConsoleEcho(bool echo);

    // Lines of a kind below lowest (in the order Log, Warning, Error,
    // Exception) are dropped; Log at first, so every line passes.
    [[nodiscard]] LogType filterLogType() const;
    void setFilterLogType(LogType lowest);

private:
    void write(LogEntry entry);

    mutable std::mutex mutex_;
    std::vector<std::pair<std::size_t, Listener>> listeners_;
    std::size_t nextListenerId_ = 1;
    bool consoleEcho_ = true;
    LogType lowest_ = LogType::Log;
};

// The text of a captured exception: what() of a std::exception, else a fixed text.
[[nodiscard]] std::string exceptionText(const std::exception_ptr& exception);

}  // namespace Platform
