/*
 * Registers a listener that appends each line the log delivers to a vector, turns the console echo
 * off, and undoes both on destruction. Readers copy or scan the vector under the capture's own
 * mutex, because the listener runs on whichever thread logs.
 */
#include "platform/EngineLogCapture.h"

#include "platform/Engine.h"

namespace Platform {

EngineLogCapture::EngineLogCapture() : EngineLogCapture(Engine::current().log()) {}

EngineLogCapture::EngineLogCapture(EngineLog& log)
    : log_(log), previousEcho_(log.consoleEcho()), listenerId_(log.addListener([this](const LogEntry& entry) {
          const std::scoped_lock lock(mutex_);
          entries_.push_back(entry);
      })) {
    log_.setConsoleEcho(false);
}

EngineLogCapture::~EngineLogCapture() {
    log_.removeListener(listenerId_);
    // Nested captures on one log must end in reverse order: the inner one saved false, so the
    // outer one has to restore the first value last.
    log_.setConsoleEcho(previousEcho_);
}

std::vector<LogEntry> EngineLogCapture::entries() const {
    const std::scoped_lock lock(mutex_);
    return entries_;
}

std::vector<std::string> EngineLogCapture::messages(LogType type) const {
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> found;
    for (const auto& entry : entries_)
        if (entry.type == type) found.push_back(entry.message);
    return found;
}

bool EngineLogCapture::contains(const std::string& fragment) const {
    const std::scoped_lock lock(mutex_);
    for (const auto& entry : entries_)
        if (entry.message.find(fragment) != std::string::npos) return true;
    return false;
}

void EngineLogCapture::clear() {
    const std::scoped_lock lock(mutex_);
    entries_.clear();
}

}  // namespace Platform
