#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Future.h"

namespace Brask::Quarvel {

// A back end of the cloud save: one saved-games service. Every future
// completes on the main thread. Main thread only.
class ICloudSavePlatform {
public:
    using Bytes = std::vector<std::uint8_t>;

    virtual ~ICloudSavePlatform() = default;

    // Prepares the service.
    virtual void Init() = 0;
    // Signs the player in; true for a new sign-in.
    [[nodiscard]] virtual LumEngine::concurrent::Future<bool> Login() = 0;
    // Writes the bytes into the named slot.
    [[nodiscard]] virtual LumEngine::concurrent::Future<bool> Save(const std::string& saveID, const Bytes& data) = 0;
    // The named slot's bytes (empty for a slot never written).
    [[nodiscard]] virtual LumEngine::concurrent::Future<Bytes> Load(const std::string& saveID) = 0;
    // Signs out; true when signed out.
    virtual bool Signout() = 0;
};

}  // namespace Brask::Quarvel
