/*
 * Imitates an audio engine by bookkeeping alone: it plays no sound, but checks paths against the
 * known events and buses, tracks instance states and logs calls as text. Events and buses must be
 * added, directly or from a bank file, before use. The system shares ownership of an instance
 * until its release, and the instance's system_ doubles as its validity flag, null once released
 * or once the system is gone.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <utility>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioException.h"

namespace Platform::Audio {

namespace {

std::unique_ptr<AudioSystem>& slot() {
    static std::unique_ptr<AudioSystem> held;
    return held;
}

}  // namespace

AudioSystem& AudioSystem::instance() {
    // Created on first use, so a call after resetForTests starts a fresh, empty system.
    auto& held = slot();
    if (!held) held = std::make_unique<AudioSystem>();
    return *held;
}

void AudioSystem::resetForTests() { slot().reset(); }

AudioSystem::~AudioSystem() {
    // Callers may still hold instances; with system_ null, start throws while stop and release do
    // nothing.
    for (const auto& instance : instances_) instance->system_ = nullptr;
}

void AudioSystem::addEvent(std::string path) { events_.insert(std::move(path)); }

// A known bus is left alone by try_emplace, so loading a bank again keeps a volume already set to
// 0.4.
void AudioSystem::addBus(std::string path) { buses_.try_emplace(std::move(path), 1.0f); }

bool AudioSystem::hasEvent(std::string_view path) const { return events_.contains(path); }

void AudioSystem::loadBankFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AudioException("Sound bank " + file.string() + " cannot be read");
    const nlohmann::json bank = nlohmann::json::parse(in, nullptr, false);
    const auto paths = [&](const char* key) {
        std::vector<std::string> found;
        if (!bank.contains(key)) return found;
        const nlohmann::json& list = bank.at(key);
        if (!list.is_array()) throw AudioException("Sound bank " + file.string() + ": \"" + key + "\" is not a list");
        for (const nlohmann::json& path : list) {
            if (!path.is_string()) throw AudioException("Sound bank " + file.string() + ": \"" + key + "\" holds a non-text");
            found.push_back(path.get<std::string>());
        }
        return found;
    };
    // This also catches malformed JSON, which parse returned as a discarded value rather than
    // throwing.
    if (!bank.is_object()) throw AudioException("Sound bank " + file.string() + " is not a JSON object");
    // Both lists are read in full before anything is added, so a bad events list leaves the buses
    // unadded too.
    const std::vector<std::string> buses = paths("buses");
    const std::vector<std::string> events = paths("events");
    for (const std::string& bus : buses) addBus(bus);
    for (const std::string& event : events) addEvent(event);
}

void AudioSystem::requireEvent(const std::string& path, const char* verb) {
    if (!events_.contains(path)) {
        record(std::string(verb) + " " + path + " failed");
        throw AudioException("Event not found: " + path);
    }
    if (failCreate_.contains(path)) {
        record(std::string(verb) + " " + path + " failed");
        throw AudioException("Event could not be created: " + path);
    }
}

std::shared_ptr<EventInstance> AudioSystem::createInstance(const std::string& path) {
    requireEvent(path, "create");
    record("create " + path);
    auto instance = std::make_shared<EventInstance>(EventInstance::Key{}, path, *this);
    // This reference keeps the instance alive until release, even if the caller drops its own.
    instances_.push_back(instance);
    return instance;
}

void AudioSystem::playOneShot(const std::string& path, const Vector3& /*position*/) {
    requireEvent(path, "oneshot");
    record("oneshot " + path);
}

void AudioSystem::setBusVolume(const std::string& path, float volume) {
    const auto at = buses_.find(path);
    if (at == buses_.end()) {
        record("volume " + path + " failed");
        throw AudioException("Bus not found: " + path);
    }
    // The clamped value is stored and logged: 1.7 on bus:/BGM gives the line volume bus:/BGM 1.
    at->second = std::clamp(volume, 0.0f, 1.0f);
    std::ostringstream line;
    line << "volume " << path << ' ' << at->second;
    record(line.str());
}

float AudioSystem::busVolume(const std::string& path) const {
    const auto at = buses_.find(path);
    if (at == buses_.end()) throw AudioException("Bus not found: " + path);
    return at->second;
}

void AudioSystem::clearFailures() {
    failCreate_.clear();
    failStart_.clear();
}

// Returns a copy, so callers can release instances while going through it although forget edits
// instances_.
std::vector<std::shared_ptr<EventInstance>> AudioSystem::liveInstances() const { return instances_; }

void AudioSystem::forget(const EventInstance& instance) {
    std::erase_if(instances_, [&](const auto& held) { return held.get() == &instance; });
}

void EventInstance::start() {
    if (!system_) throw AudioException("Event instance is not valid: " + path_);
    if (system_->failStart_.contains(path_)) {
        system_->record("start " + path_ + " failed");
        throw AudioException("Event could not be started: " + path_);
    }
    system_->record("start " + path_);
    state_ = PlaybackState::Playing;
    ++startCount_;
}

void EventInstance::stop(StopMode mode) {
    // A fading instance passes this test, so a second stop in another mode can cut the fade short.
    if (!system_ || state_ == PlaybackState::Stopped) return;
    const bool fade = mode == StopMode::AllowFadeOut;
    system_->record((fade ? "stop fade " : "stop now ") + path_);
    // Stopping lasts until finishFade, an immediate stop or release ends it; no timer runs here.
    state_ = fade ? PlaybackState::Stopping : PlaybackState::Stopped;
}

void EventInstance::finishFade() noexcept {
    if (state_ == PlaybackState::Stopping) state_ = PlaybackState::Stopped;
}

void EventInstance::release() {
    if (!system_) return;
    AudioSystem* const system = system_;
    system->record("release " + path_);
    system_ = nullptr;
    state_ = PlaybackState::Stopped;
    // Uses the copied pointer because system_ is already null. Must stay last: erasing the
    // system's reference may destroy this object.
    system->forget(*this);
}

}  // namespace Platform::Audio
