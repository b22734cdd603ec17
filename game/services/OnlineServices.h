#pragma once

#include <optional>
#include <string>

#include "game/shell/settings/GameSettings.h"

namespace Brask::Quarvel {

// Puts the online services behind the seams the shell and the save call:
// the server time, the offline reminders, the ad service (over the
// mediation SDK), the invasion's online calls, the analytics save entry
// with its login, and the settings each service reads at start-up. Main
// thread only.
struct OnlineServices {
    static void install();
    // The backend and the makers' service from the settings, before the save
    // loads (which starts the login); backendHost, when given, stands for
    // the settings' backend host, and makersBase for the makers' service
    // (its addresses become makersBase + "/dev" and + "/prod"): the play
    // command's stand-ins.
    static void configure(const GameSettings& settings, std::optional<std::string> backendHost = std::nullopt,
                          std::optional<std::string> makersBase = std::nullopt);
    // The save owner "Analytics"; after the save handler was configured.
    static void registerWithSave();
    // Every seam and setting back to its default.
    static void uninstall();
};

}  // namespace Brask::Quarvel
