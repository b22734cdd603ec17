#pragma once

#include <memory>
#include <optional>

#include "framework/foundation/concurrent/Promise.h"
#include "game/profile/cloud/ICloudSavePlatform.h"
#include "platform/savedgames/SavedGamesService.h"

namespace Brask::Quarvel {

// The back end over the device's saved-games service. Each operation is
// single-flight; the service's answers reach the main thread before any
// promise completes. Main thread only.
class CloudSave_GPG final : public ICloudSavePlatform, public std::enable_shared_from_this<CloudSave_GPG> {
public:
    // Seconds a login may take.
    static constexpr float TIMEOUT = 10.0f;

    [[nodiscard]] static std::shared_ptr<CloudSave_GPG> create() { return std::make_shared<CloudSave_GPG>(); }

    // Configures the games client with saved games, initialises it and makes it active.
    void Init() override;
    // A pending login's future when one is pending; fails "Login Failed"
    // when refused, "Login Failed: Timeout Reached" after TIMEOUT seconds of
    // fixed time (a later answer is then ignored).
    [[nodiscard]] LumEngine::concurrent::Future<bool> Login() override;
    // While a write is pending, logs "Duplicated Save Game Request" and
    // answers with that write's future. The slot's played time grows by one
    // minute per write; fails "Fail to save on cloud: " with the status name.
    [[nodiscard]] LumEngine::concurrent::Future<bool> Save(const std::string& saveID, const Bytes& data) override;
    // Fails "Duplicated Load Game Request" while a read is pending, and
    // "Load Saved Game Failed: " with the status name when refused.
    [[nodiscard]] LumEngine::concurrent::Future<Bytes> Load(const std::string& saveID) override;
    bool Signout() override;

    // Opens the slot with automatic conflict resolution (longest played time
    // kept). Fails "Duplicated Open Saved Game Request" while one is pending,
    // "SavedGameClient not found" without a client, and "Fail to open saved
    // file: " with the status name when refused.
    [[nodiscard]] LumEngine::concurrent::Future<Platform::SavedGames::SavedGameMetadata> OpenSavedGame(
        const std::string& filename);

private:
    template <class T>
    using Held = std::optional<LumEngine::concurrent::Promise<T>>;

    Held<bool> loginPromise;
    Held<Platform::SavedGames::SavedGameMetadata> openSavedGamePromise;
    Held<bool> saveGamePromise;
    Held<Bytes> loadGamePromise;
};

}  // namespace Brask::Quarvel
