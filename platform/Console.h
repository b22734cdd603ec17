#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// The process's standard output, one line at a time. Thread-safe.
class Console {
public:
    using Output = std::function<void(std::string_view)>;

    Console() = delete;

    static void writeLine(std::string_view line);
    // Sends lines to output instead (standard output again for an empty
    // one) and returns the output it replaces.
    static Output setOutput(Output output);
};

// Test hook: collects the console's lines for its lifetime, then puts the
// previous output back.
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    [[nodiscard]] std::vector<std::string> lines() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    Console::Output previous_;
};

}  // namespace Platform
