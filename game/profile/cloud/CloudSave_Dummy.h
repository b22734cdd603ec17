#pragma once

#include "game/profile/cloud/ICloudSavePlatform.h"

namespace Brask::Quarvel {

// A back end that needs no service: every call succeeds at once and the slot
// is always empty.
class CloudSave_Dummy final : public ICloudSavePlatform {
public:
    void Init() override {}
    [[nodiscard]] LumEngine::concurrent::Future<bool> Login() override;
    [[nodiscard]] LumEngine::concurrent::Future<bool> Save(const std::string& saveID, const Bytes& data) override;
    [[nodiscard]] LumEngine::concurrent::Future<Bytes> Load(const std::string& saveID) override;
    bool Signout() override { return true; }
};

}  // namespace Brask::Quarvel
