#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Platform::Audio {

class AudioSystem;

enum class StopMode { AllowFadeOut, Immediate };
enum class PlaybackState { Stopped, Playing, Stopping };

// One playable instance of an audio event, made by AudioSystem. Valid until
// released or until the audio system is reset. Main thread only.
class EventInstance {
    struct Key {
        explicit Key() = default;
    };

public:
    EventInstance(Key, std::string path, AudioSystem& system) : path_(std::move(path)), system_(&system) {}
    EventInstance(const EventInstance&) = delete;
    EventInstance& operator=(const EventInstance&) = delete;

    [[nodiscard]] const std::string& path() const noexcept { return path_; }
    [[nodiscard]] bool isValid() const noexcept { return system_ != nullptr; }
    [[nodiscard]] PlaybackState playbackState() const noexcept { return state_; }
    // How often `start` succeeded.
    [[nodiscard]] std::int32_t startCount() const noexcept { return startCount_; }

    // Plays from the beginning (also when playing). Throws AudioException
    // when invalid or when a failure is scripted for the path.
    void start();
    // Stops: with a fade-out the instance is Stopping until `finishFade`.
    // Nothing when invalid or stopped.
    void stop(StopMode mode);
    // Test hook: a fade-out in progress ends.
    void finishFade() noexcept;
    // Invalidates the instance; the sound stops at once.
    void release();

private:
    friend class AudioSystem;

    std::string path_;
    AudioSystem* system_;
    PlaybackState state_ = PlaybackState::Stopped;
    std::int32_t startCount_ = 0;
};

}  // namespace Platform::Audio
