#pragma once

#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "framework/foundation/LogUtil.h"

namespace LumTest {

// Installs capturing log sinks for its lifetime, then puts the console sinks back.
// Safe to feed from several threads.
class LogCapture {
public:
    enum class Level { Log, Warning, Error, Exception };
    struct Entry {
        Level level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] std::vector<Entry> entries() const;
    [[nodiscard]] std::vector<std::string> lines(Level level) const;
    [[nodiscard]] std::vector<std::string> logs() const { return lines(Level::Log); }
    [[nodiscard]] std::vector<std::string> warnings() const { return lines(Level::Warning); }
    [[nodiscard]] std::vector<std::string> errors() const { return lines(Level::Error); }
    [[nodiscard]] std::vector<std::string> exceptions() const { return lines(Level::Exception); }
    // Whether any captured line of any level contains the text.
    [[nodiscard]] bool contains(const std::string& fragment) const;
    void clear();

private:
    void add(Level level, std::string text);

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

}  // namespace LumTest
