#pragma once

#include <functional>
#include <memory>

#include "game/shell/ads/AdService.h"
#include "game/shell/settings/GameSettings.h"
#include "platform/Behaviour.h"

namespace Brask::Quarvel {

// Takes the attribution SDK's callbacks; the object that carries it is named
// after it and lives across scene loads.
class AttributionTrackerCallbacks final : public Platform::Behaviour {
public:
    static constexpr const char* kObjectName = "AttributionTrackerCallbacks";
};

// The start-up's calls into the outside SDKs, with the keys of the settings
// (which go to the SDKs only: never logged or shown). Main thread only.
struct StartupServices {
    // Makes the ad service from the settings.
    using AdServiceMaker = std::function<std::shared_ptr<IAdService>(const GameSettings&)>;

    // The callbacks object; the attribution SDK configured with the developer
    // key, the invite template id and debug; the referral service; pending
    // notifications cancelled; the package identifier and the SDK's start;
    // then the ad service's factory installed (when one was given) and the
    // service initialised, testing off.
    static void start(const GameSettings& settings, bool debug);
    // The factory `start` installs; none keeps AdService's own.
    static void setAdServiceMaker(AdServiceMaker maker);
    // Puts `start` (with the root's settings), the notifications, the ad
    // pause and the referral count behind their seams.
    static void install();
};

}  // namespace Brask::Quarvel
