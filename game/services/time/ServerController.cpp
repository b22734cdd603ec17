/*
 * Fetches the backend's time as text, parses it and sets the synchronised clock from it, recording
 * when that happened on the one shared controller.
 */
#include "game/services/time/ServerController.h"

#include "framework/host/time/SynchronizedTime.h"
#include "game/services/backend/PlayFabHelper.h"
#include "game/services/time/IsoTimeText.h"
#include "game/shell/LazySingleton.h"
#include "platform/SystemClock.h"

namespace Brask::Quarvel {

ServerController& ServerController::instance() {
    return *LazySingleton<ServerController>::get([] { return std::make_unique<ServerController>(); });
}

void ServerController::resetForTests() { LazySingleton<ServerController>::reset(); }

LumEngine::concurrent::Future<bool> ServerController::synchronizeServerTime() {
    return mapOrPass(PlayFabHelper::GetTime(), [](const std::string& text) {
        // Parsing comes first: if it throws, neither the clock nor lastSyncTime_ has been touched.
        SynchronizedTime::synchronize(parseIsoUtc(text));
        instance().lastSyncTime_ = Platform::SystemClock::now();
        return true;
    });
}

}  // namespace Brask::Quarvel
