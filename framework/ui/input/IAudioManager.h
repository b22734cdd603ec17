#pragma once

#include <string>

namespace LumHost::UI {

// The UI's sound sink: plays a one-shot sound event of the audio middleware
// by its id.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    virtual void playOneShot(const std::string& eventId) = 0;
};

}  // namespace LumHost::UI
