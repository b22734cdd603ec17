#pragma once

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
    // The callbacks object; the attribution SDK configured with the developer
    // key, the invite template id and debug; the referral service; pending
    // notifications cancelled; the package identifier and the SDK's start;
    // then the ad-mediation SDK with its app key, testing off.
    static void start(const GameSettings& settings, bool debug);
    // Puts `start` (with the root's settings), the notifications, the ad
    // pause and the referral count behind their seams.
    static void install();
};

}  // namespace Brask::Quarvel
