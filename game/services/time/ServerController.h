#pragma once

#include <memory>

#include "framework/foundation/concurrent/Future.h"
#include "platform/DateTime.h"

namespace Brask::Quarvel {

// Keeps the synchronised clock in step with the backend's server time.
// Main thread only.
class ServerController {
public:
    [[nodiscard]] static ServerController& instance();
    static void resetForTests();

    // Asks the backend for its time and synchronises the clock with it: true
    // once done; fails as the backend call fails, or with the parser's error
    // for a time text that does not read, leaving the clock as it was.
    [[nodiscard]] LumEngine::concurrent::Future<bool> synchronizeServerTime();

    // The device's local time of the last synchronisation; the earliest date before.
    [[nodiscard]] Platform::DateTime lastSyncTime() const noexcept { return lastSyncTime_; }

private:
    Platform::DateTime lastSyncTime_;
};

}  // namespace Brask::Quarvel
