#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace LumHost::web {

// What the web clients take from the settings file at start-up. Never
// compiled in and never logged.
struct WebClientSettings {
    // The "Authorization" value a new client starts from.
    std::string defaultAuthorization;
    // The only hosts an "Authorization" value is sent to (any case).
    std::vector<std::string> serviceHosts;
    // Lets credentials go over plain http (loopback servers in tests);
    // otherwise they go over https only.
    bool allowPlainHttp = false;
    // How long a request may take before it fails.
    std::chrono::milliseconds timeout{30'000};
};

}  // namespace LumHost::web
