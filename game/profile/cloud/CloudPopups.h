#pragma once

#include <functional>
#include <string>

#include "framework/foundation/concurrent/Future.h"

namespace Brask::Quarvel {

// The popups the cloud save and the options show, until the common popups
// are wired to them: a confirmation popup by message key, button key and
// avatar ("Quit", "Collect", "Rating"), true when answered with Confirm (the
// default logs the key and answers false), the wait popup and its hiding, and
// a text key's localised text (the key itself by default). One per program.
// Main thread only.
struct CloudPopups {
    [[nodiscard]] static CloudPopups& instance();
    // Test only: every seam back to its default.
    static void resetForTests();

    std::function<LumEngine::concurrent::Future<bool>(const std::string& messageKey, const std::string& buttonKey,
                                                      const std::string& avatar)>
        confirm;
    std::function<void(const std::string& labelKey)> showWait = [](const std::string&) {};
    std::function<void()> hideWait = [] {};
    std::function<std::string(const std::string& key)> localize = [](const std::string& key) { return key; };

    CloudPopups();
};

}  // namespace Brask::Quarvel
