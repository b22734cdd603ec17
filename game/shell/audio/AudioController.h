#pragma once

#include <memory>
#include <string>

#include "framework/ui/input/IAudioManager.h"

namespace Brask::Quarvel {

// The UI's sound sink: plays the one-shot effects that widgets ask for.
class AudioController final : public LumHost::UI::IAudioManager {
    struct Token {};

public:
    explicit AudioController(Token) {}

    [[nodiscard]] static const std::shared_ptr<AudioController>& instance();

    // Plays the event once at the origin, fire and forget: a sound that
    // cannot play is logged.
    void playOneShot(const std::string& eventPath) override;
};

}  // namespace Brask::Quarvel
