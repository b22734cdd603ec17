#pragma once

#include <string>

#include "game/shell/settings/GameSettings.h"
#include "game/shell/settings/ServiceMode.h"

namespace Brask::Quarvel {

// The base address of the makers' web service by service mode, from the
// settings (the development one ends in "/dev", the production one in
// "/prod"). Callers append a path beginning with "/". Main thread only.
class ServiceEndpoint {
public:
    ServiceEndpoint() = delete;

    static void configure(MakersServiceSettings settings);
    // Throws NotSupportedException "Unsupported Service Mode: " + the mode's
    // text for a value that is neither mode.
    [[nodiscard]] static const std::string& getEndpoint(ServiceMode mode);
    // The "Authorization" value of the service's requests (a secret: for
    // those requests only).
    [[nodiscard]] static const std::string& token();
};

}  // namespace Brask::Quarvel
