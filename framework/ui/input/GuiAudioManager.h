#pragma once

#include <memory>
#include <string>

#include "framework/ui/input/IAudioManager.h"

namespace LumHost::UI {

// The process-wide holder of the UI sound sink, installed by the game when
// it starts. Main thread only.
class GuiAudioManager {
public:
    GuiAudioManager() = delete;

    // Replaces any earlier sink; none uninstalls it.
    static void setAudioManager(std::shared_ptr<IAudioManager> audioManager);
    [[nodiscard]] static std::shared_ptr<IAudioManager> audioManager();
    // Passes the id to the sink; nothing without one.
    static void playOneShot(const std::string& eventId);
};

}  // namespace LumHost::UI
