#pragma once

#include <filesystem>
#include <string>

#include "framework/foundation/concurrent/Registration.h"

namespace Tolvenar {

// The local save and the auto-save behind the game-flow and start-up seams:
// the save lives in the persistent data folder and is written for the app's
// version; the auto-save's timer runs on the root's `onUpdate`. One at a
// time; the seams go back to their defaults when it goes. Main thread only.
class SaveWiring {
public:
    // `appVersion` is the settings' version text; throws
    // InvalidArgumentException naming the key when it is not "x.y.z".
    SaveWiring(const std::filesystem::path& persistentDataPath, const std::string& appVersion);
    ~SaveWiring();
    SaveWiring(const SaveWiring&) = delete;
    SaveWiring& operator=(const SaveWiring&) = delete;

    // Waits until the saves committed so far are on disk, as the save thread
    // would within its pause, so a run does not depend on the host's speed.
    static void settleSaves();

private:
    LumEngine::concurrent::RegistrationPtr perFrame_;
};

}  // namespace Tolvenar
