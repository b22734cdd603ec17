#pragma once

#include <functional>
#include <memory>

#include "game/shell/ads/AdService.h"
#include "game/shell/settings/GameSettings.h"
#include "game/shell/startup/AttributionTrackerCallbacks.h"

namespace Brask::Quarvel {

// The start-up's calls into the outside SDKs, with the keys of the settings
// (which go to the SDKs only: never logged or shown). Main thread only.
struct StartupServices {
    // Makes the ad service from the settings.
    using AdServiceMaker = std::function<std::shared_ptr<IAdService>(const GameSettings&)>;

    // The callbacks object with the community's listeners; the attribution SDK configured with the developer
    // key, the invite template id and debug; the referral service; pending
    // notifications cancelled; the package identifier and the SDK's start;
    // then the ad service's factory installed (when one was given) and the
    // service initialised, testing off.
    static void start(const GameSettings& settings, bool debug);
    // The factory `start` installs; none keeps AdService's own.
    static void setAdServiceMaker(AdServiceMaker maker);
    // `start` with the root's settings and debug flag; the default settings,
    // debug off, without a root.
    static void start();
};

}  // namespace Brask::Quarvel
