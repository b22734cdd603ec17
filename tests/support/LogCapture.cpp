/*
 * Redirects the program's log sinks into one list: four lambdas, one per level, funnel into `add`,
 * which appends under the mutex. The readers take the same mutex and hand out copies, so a test
 * can inspect them while other threads go on logging. The sinks hold `this`, so the destructor
 * must reset them before the entries go; captures with overlapping lifetimes would therefore
 * disturb each other.
 */
#include "tests/support/LogCapture.h"

namespace LumTest {

LogCapture::LogCapture() {
    using LumEngine::LogValue;
    LumEngine::LogUtil::setLoggers([this](const LogValue& v) { add(Level::Log, v.text()); },
                                   [this](const LogValue& v) { add(Level::Warning, v.text()); },
                                   [this](const LogValue& v) { add(Level::Error, v.text()); },
                                   [this](std::exception_ptr e) { add(Level::Exception, LumEngine::exceptionMessage(e)); });
}

LogCapture::~LogCapture() { LumEngine::LogUtil::resetToDefaults(); }

void LogCapture::add(Level level, std::string text) {
    const std::scoped_lock lock(mutex_);
    entries_.push_back({level, std::move(text)});
}

std::vector<LogCapture::Entry> LogCapture::entries() const {
    const std::scoped_lock lock(mutex_);
    return entries_;
}

std::vector<std::string> LogCapture::lines(Level level) const {
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.level == level) out.push_back(e.text);
    return out;
}

// Case-sensitive substring search; an empty fragment matches as soon as one entry exists.
bool LogCapture::contains(const std::string& fragment) const {
    const std::scoped_lock lock(mutex_);
    for (const auto& e : entries_)
        if (e.text.find(fragment) != std::string::npos) return true;
    return false;
}

void LogCapture::clear() {
    const std::scoped_lock lock(mutex_);
    entries_.clear();
}

}  // namespace LumTest
