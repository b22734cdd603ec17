#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/SmartEvent.h"
#include "game/shell/settings/GameSettings.h"
#include "game/shell/settings/ServiceMode.h"
#include "platform/Behaviour.h"
#include "platform/DateTime.h"
#include "platform/Texture2D.h"

namespace Brask::Quarvel {

// The root behaviour, one per app. When it wakes it reads the settings file
// ("settings.json" in the read-only assets folder) and applies the start-up
// settings; when it starts it starts the game-flow machine. Each frame it
// counts the idle time down to power saving, turns the back key into
// DevStateMachine::backButton and raises onUpdate. Focus and pause changes
// save, synchronise the clock, pay idle cash and schedule notifications.
// Main thread only.
class DevMain final : public Platform::Behaviour {
public:
    using TextureFuture = LumEngine::concurrent::Future<std::shared_ptr<Platform::Texture2D>>;

    // Minutes away after which a return to the game pays idle cash.
    static constexpr std::int32_t IdleCashTriggerTimeInMinutes = 5;
    static constexpr std::int32_t kTargetFrameRate = 120;
    static constexpr std::int32_t kDefaultIdleThresholdInMinutes = 10;

    // The root, or none before one woke or after it went.
    [[nodiscard]] static DevMain* instance() noexcept;

    // The table loader's build flag.
    bool buildBytes = false;
    // From the settings: read by the tutorial check.
    bool showTutorial = true;
    // Assets, atlases, panels and images come from asset bundles.
    bool loadBundle = true;
    // From the settings: the log filter and the attribution SDK's debug flag.
    bool debug = false;
    ServiceMode serviceMode = ServiceMode::Development;
    // The last focus loss on the synchronised clock; the earliest date before.
    Platform::DateTime lastOutFocusTime;
    // Seconds left of the idle countdown.
    float idleTimer = 0.0f;
    // Minutes before power saving; 0 switches it off.
    std::int32_t currentIdleThresholdInMinutes = kDefaultIdleThresholdInMinutes;

    // Raised at the end of every frame.
    [[nodiscard]] LumEngine::concurrent::SmartEvent<>& onUpdate() noexcept { return onUpdate_; }
    // The settings read when the root woke (none before).
    [[nodiscard]] const GameSettings& settings() const noexcept { return settings_; }

    // idleTimer := 1 s with debug, else the threshold in seconds.
    void ResetIdleCounter(bool debugCounter);
    // A developer's run over the settings' choice: debug also opens the log
    // filter to everything (else errors only).
    void setDebug(bool on);

    // A texture from the asset bundles (cached) / from the built-in resources.
    [[nodiscard]] static TextureFuture loadBundleImage(const std::string& path);
    [[nodiscard]] static TextureFuture loadLocalImage(const std::string& path);

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
    void onDestroy() override;

private:
    void applySettings();
    void runIdleCountdown();
    void onFocusLost();
    void onFocusRegained();
    void afterReturn(bool invasion, bool synchronised);
    [[nodiscard]] float thresholdSeconds() const noexcept;

    GameSettings settings_;
    LumEngine::concurrent::SmartEvent<> onUpdate_;
    bool created_ = false;
};

}  // namespace Brask::Quarvel
