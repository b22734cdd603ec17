#pragma once

#include <optional>
#include <string>

#include "game/shell/settings/GameSettings.h"

namespace Brask::Quarvel {

// Puts the online services behind the seams the shell and the save call:
// the server time, the offline reminders, the ad service (over the
// mediation SDK), the analytics save entry with its login, and the
// settings each service reads at start-up. Main thread only.
struct OnlineServices {
    static void install();
    // The backend and the makers' service from the settings, before the save
    // loads (which starts the login); backendHost, when given, stands for
    // the settings' backend host (the play command's stand-in).
    static void configure(const GameSettings& settings, std::optional<std::string> backendHost = std::nullopt);
    // The save owner "Analytics"; after the save handler was configured.
    static void registerWithSave();
    // Every seam and setting back to its default.
    static void uninstall();
};

}  // namespace Brask::Quarvel
