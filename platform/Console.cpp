/*
 * Sends each line to a replaceable output function, or to stdout when none is set. One mutex
 * guards both the stored function and the direct writes. A capture swaps its own collector in and
 * puts the earlier function back when it ends.
 */
#include "platform/Console.h"

#include <cstdio>
#include <memory>
#include <utility>

namespace Platform {

namespace {

struct ConsoleState {
    std::mutex mutex;
    Console::Output output;
};

// Never destroyed: background threads may still write during process exit.
ConsoleState& state() {
    static ConsoleState* const instance = std::make_unique<ConsoleState>().release();
    return *instance;
}

}  // namespace

void Console::writeLine(std::string_view line) {
    ConsoleState& s = state();
    // Copied so that the call below runs without the lock; an output that itself called Console
    // would otherwise block on this non-recursive mutex.
    Output output;
    {
        const std::scoped_lock lock(s.mutex);
        output = s.output;
    }
    if (output) {
        output(line);
        return;
    }
    const std::string text = std::string(line) + "\n";
    const std::scoped_lock lock(s.mutex);  // whole lines, never interleaved
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

Console::Output Console::setOutput(Output output) {
    ConsoleState& s = state();
    const std::scoped_lock lock(s.mutex);
    return std::exchange(s.output, std::move(output));
}

// The mutex and the list are declared before previous_, so both exist before the collector is
// installed and can receive lines.
ConsoleCapture::ConsoleCapture()
    : previous_(Console::setOutput([this](std::string_view line) {
          const std::scoped_lock lock(mutex_);
          lines_.emplace_back(line);
      })) {}

ConsoleCapture::~ConsoleCapture() { Console::setOutput(std::move(previous_)); }

std::vector<std::string> ConsoleCapture::lines() const {
    const std::scoped_lock lock(mutex_);
    return lines_;
}

}  // namespace Platform
