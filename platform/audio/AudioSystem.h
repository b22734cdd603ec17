#pragma once

#include <filesystem>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Vector3.h"
#include "platform/audio/EventInstance.h"

namespace Platform::Audio {

// The stand-in for the audio middleware: events and buses addressed by path
// ("event:/BGM/BGM1", "bus:/BGM"), instances that start and stop with or
// without fade-out, fire-and-forget one-shots and bus volumes. Which events
// and buses exist is set up front (the sound banks). Every call is recorded
// as a line in `calls`; tests script failures per path. One per program.
// Main thread only.
class AudioSystem {
public:
    [[nodiscard]] static AudioSystem& instance();
    // Test only: invalidates every instance and forgets events, buses,
    // volumes, scripted failures and the record.
    static void resetForTests();

    AudioSystem() = default;
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The banks' contents. Adding twice changes nothing.
    void addEvent(std::string path);
    void addBus(std::string path);
    [[nodiscard]] bool hasEvent(std::string_view path) const;
    // Adds the buses and events of a bank file, JSON
    // {"buses": ["bus:/BGM", ...], "events": ["event:/BGM/BGM1", ...]} (both
    // lists optional). Throws AudioException naming the file when it cannot
    // be read or is not of that form; nothing is added then.
    void loadBankFile(const std::filesystem::path& file);

    // A new stopped instance of the event. Throws AudioException for an
    // unknown event or a scripted creation failure.
    [[nodiscard]] std::shared_ptr<EventInstance> createInstance(const std::string& path);
    // Plays the event once at position. Throws like createInstance.
    void playOneShot(const std::string& path, const Vector3& position = {});

    // Volume 0 to 1 (values outside are clamped); 1 at first. Both throw
    // AudioException for an unknown bus.
    void setBusVolume(const std::string& path, float volume);
    [[nodiscard]] float busVolume(const std::string& path) const;

    // Scripted failures: creating or starting an event of the path throws
    // until cleared.
    void failCreate(std::string path) { failCreate_.insert(std::move(path)); }
    void failStart(std::string path) { failStart_.insert(std::move(path)); }
    void clearFailures();

    // "create <path>", "start <path>", "stop fade <path>", "stop now <path>",
    // "release <path>", "oneshot <path>", "volume <bus> <value>"; failed
    // calls are recorded too, with " failed" appended.
    [[nodiscard]] const std::vector<std::string>& calls() const noexcept { return calls_; }
    void clearCalls() { calls_.clear(); }
    // The instances made and not released, oldest first.
    [[nodiscard]] std::vector<std::shared_ptr<EventInstance>> liveInstances() const;

private:
    friend class EventInstance;

    void record(std::string line) { calls_.push_back(std::move(line)); }
    void requireEvent(const std::string& path, const char* verb);
    void forget(const EventInstance& instance);

    std::set<std::string, std::less<>> events_;
    std::map<std::string, float, std::less<>> buses_;
    std::set<std::string> failCreate_;
    std::set<std::string> failStart_;
    std::vector<std::shared_ptr<EventInstance>> instances_;
    std::vector<std::string> calls_;
};

}  // namespace Platform::Audio
