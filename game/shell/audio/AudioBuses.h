#pragma once

namespace Brask::Quarvel::AudioBuses {

// The middleware's buses and the device preferences (floats 0 to 1,
// default 1) that set their volumes.
inline constexpr const char* kEffects = "bus:/Effects";
inline constexpr const char* kVoiceOver = "bus:/VoiceOver";
inline constexpr const char* kMusic = "bus:/BGM";
inline constexpr const char* kSoundPreference = "soundOn";
inline constexpr const char* kMusicPreference = "musicOn";

}  // namespace Brask::Quarvel::AudioBuses
