#pragma once

#include <memory>
#include <string_view>

#include "game/profile/cloud/ICloudSavePlatform.h"

namespace Brask::Quarvel {

// The game's front of the cloud save: one slot of the saved-games service
// holding the local save's container bytes. Until `Init` (or a test's
// `setService`) the platform counts as inactive. Main thread only.
class CloudSaveService {
public:
    using Bytes = ICloudSavePlatform::Bytes;

    // The slot's name.
    static constexpr std::string_view filename = "Tolvenar";

    [[nodiscard]] static CloudSaveService& instance();
    static void resetForTests();

    // The saved-games back end, initialised.
    void Init();
    // Test hook: another back end, not initialised here.
    void setService(std::shared_ptr<ICloudSavePlatform> service) { service_ = std::move(service); }

    // Fails "Login Failed: No internet connection" offline and "Login Failed:
    // Service not initialized" while the platform is inactive; false when
    // already signed in; else the back end's login (true: a new sign-in).
    [[nodiscard]] LumEngine::concurrent::Future<bool> Login();
    // Downloads the slot into "cloud" beside the local save (replacing it);
    // fails "User Not Login" unless active and signed in.
    [[nodiscard]] LumEngine::concurrent::Future<bool> LoadSavedGameFromCloud();
    // Uploads the bytes when active and signed in; else false, nothing uploaded.
    [[nodiscard]] LumEngine::concurrent::Future<bool> SaveGameToCloud(const Bytes& data);
    // Uploads "data"; fails "No Local Save is found" without it.
    [[nodiscard]] LumEngine::concurrent::Future<bool> SaveGameToCloud();
    // Signs out when active and signed in; true when signed out.
    bool Signout();

    // The platform is active and the player signed in.
    [[nodiscard]] bool signedIn() const;

private:
    [[nodiscard]] bool active() const;

    std::shared_ptr<ICloudSavePlatform> service_;
};

}  // namespace Brask::Quarvel
