#pragma once

#include <cstdint>
#include <memory>

#include "framework/host/statemachine/StateParam.h"
#include "game/shell/flow/TzState.h"
#include "game/shell/startup/StartupState.h"

namespace Brask::Quarvel {

// 1: the UI root and the loading panel, then InfoLoad after 2 s.
class DevBootstrappingState final : public StartupState<DevBootstrappingState> {
public:
    static constexpr float kDelaySeconds = 2.0f;
    [[nodiscard]] TzState gameState() const override { return TzState::Bootstrapping; }
    void onEnter(const std::shared_ptr<LumEngine::StateParam>& param, TzState prevState) override;
};

// 2: the 29 tables, then VersionCheck.
class DevInfoLoadState final : public StartupState<DevInfoLoadState> {
public:
    // The tables are read from the packed files, never rebuilt.
    bool buildBytes = false;
    [[nodiscard]] TzState gameState() const override { return TzState::InfoLoad; }
    void onEnter(const std::shared_ptr<LumEngine::StateParam>& param, TzState prevState) override;
};

// 3: after 1.5 s the main manifest, then AssetbundleDownload. No version is compared.
class DevVersionCheckState final : public StartupState<DevVersionCheckState> {
public:
    static constexpr float kDelaySeconds = 1.5f;
    [[nodiscard]] TzState gameState() const override { return TzState::VersionCheck; }
    void onEnter(const std::shared_ptr<LumEngine::StateParam>& param, TzState prevState) override;
};

// 4: the bundle loader, then UILoad.
class DevAssetBundleDownloadState final : public StartupState<DevAssetBundleDownloadState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::AssetbundleDownload; }
    void onEnter(const std::shared_ptr<LumEngine::StateParam>& param, TzState prevState) override;
};

// 5: the atlases, then the 52 panels, then BankLoad.
class DevUILoadState final : public StartupState<DevUILoadState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::UILoad; }
    void onEnter(const std::shared_ptr<LumEngine::StateParam>& param, TzState prevState) override;
    // Registers every rich text under the UI root, hidden ones too, with the
    // per-language font changer.
    void onExit(TzState nextState) override;
};

// 6: the music controller, then Initialization.
class DevSoundBankLoadState final : public StartupState<DevSoundBankLoadState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::BankLoad; }
    void onEnter(const std::shared_ptr<LumEngine::StateParam>& param, TzState prevState) override;
};

// 7: the local save, the services, the battle scene and the cloud check,
// then TutorialCheck; auto-saving starts when it is left.
class InitializationState final : public StartupState<InitializationState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Initialization; }
    void onEnter(const std::shared_ptr<LumEngine::StateParam>& param, TzState prevState) override;
    void onExit(TzState nextState) override;

private:
    void checkCloud();
    void proceedToGame();
};

// 8: the tutorial panel when a tutorial is due, then the battle initialisation.
class DevTutorialCheckState final : public StartupState<DevTutorialCheckState> {
public:
    static constexpr std::int32_t TotalTutorialNum = 17;
    [[nodiscard]] TzState gameState() const override { return TzState::TutorialCheck; }
    void onEnter(const std::shared_ptr<LumEngine::StateParam>& param, TzState prevState) override;

    // The step after the last watched one; 17 (all done) stays 17.
    [[nodiscard]] static std::int32_t nextTutorial();
};

}  // namespace Brask::Quarvel
