#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "platform/EngineLog.h"

namespace Platform {

// Test hook: records every line of an engine log for its lifetime and keeps
// them off the console meanwhile. Thread-safe.
class EngineLogCapture {
public:
    // Captures the current engine's log.
    EngineLogCapture();
    explicit EngineLogCapture(EngineLog& log);
    ~EngineLogCapture();
    EngineLogCapture(const EngineLogCapture&) = delete;
    EngineLogCapture& operator=(const EngineLogCapture&) = delete;

    [[nodiscard]] std::vector<LogEntry> entries() const;
    [[nodiscard]] std::vector<std::string> messages(LogType type) const;
    [[nodiscard]] std::vector<std::string> logs() const { return messages(LogType::Log); }
    [[nodiscard]] std::vector<std::string> warnings() const { return messages(LogType::Warning); }
    [[nodiscard]] std::vector<std::string> errors() const { return messages(LogType::Error); }
    [[nodiscard]] std::vector<std::string> exceptions() const { return messages(LogType::Exception); }
    // Whether any line contains the text.
    [[nodiscard]] bool contains(const std::string& fragment) const;
    void clear();

private:
    EngineLog& log_;
    bool previousEcho_;
    std::size_t listenerId_;
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

}  // namespace Platform
