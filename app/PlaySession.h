#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/CloudWiring.h"
#include "app/OnlineWiring.h"
#include "app/OptionsWiring.h"
#include "app/ReceivedItemsWiring.h"
#include "app/SaveWiring.h"
#include "app/ShellWiring.h"
#include "app/StoreWiring.h"
#include "app/ScreenReport.h"
#include "game/mine/MineRandom.h"
#include "platform/Engine.h"
#include "platform/EngineLogCapture.h"
#include "platform/SceneObject.h"

namespace Tolvenar {

// A fixed start of the device clock (a day in 2022, UTC), in 100-ns ticks.
inline constexpr std::int64_t kFixedStartTicks = 638'000'000'000'000'000;

// The folders and the clock of a run.
struct PlayOptions {
    // Writable: saves, caches, preferences.
    std::filesystem::path dataDir;
    // Read-only: "settings.json", "ConfigData", bundles.
    std::filesystem::path assetsDir;
    // The stand-in saved-games service's slots; none: beside the data folder.
    std::filesystem::path cloudDir;
    // Where the device clock starts (UTC ticks); none: the machine's time now.
    std::optional<std::int64_t> startTicks = kFixedStartTicks;
    // Starts the backend stand-in; without it the game plays offline.
    bool backend = false;
    // Starts the in-app store stand-in (its state beside the data folder, in
    // the data folder's name with "-store"); without it the game has no store.
    bool store = false;
    // Runs the first-run tutorial when due (true) or never (false); none: as
    // the settings say. Tests of a new player without the tutorial say false.
    std::optional<bool> showTutorial = std::nullopt;
    // A developer's run (the debug paths, every log line, the developer
    // panels when built) or a player's; none: as the settings say.
    std::optional<bool> debug = std::nullopt;
    // The seed of the game's one generator; none: drawn from the device.
    std::optional<std::uint64_t> randomSeed = Brask::Quarvel::MineRandom::kDefaultSeed;
};

// One run of the game driven by text commands on a virtual clock with fixed
// frames, so the same commands give the same screens. Main thread only.
class PlaySession {
public:
    explicit PlaySession(const PlayOptions& options);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // Runs one command and returns the screen after it; a bad command or name
    // returns the choices. Commands after the quit change nothing.
    [[nodiscard]] std::string execute(const std::string& line);
    // Plays frames until the start-up hands the game to the player: a
    // screen from the idle-income return on is shown and the loading screen
    // is gone, or a question waits (a load error, the cloud comparison), or
    // the game quit; at most `kStartUpLimitSeconds`.
    void playStartUp();
    // End of input: the app is paused (which saves) and quits.
    [[nodiscard]] std::string finish();
    [[nodiscard]] bool hasQuit() const noexcept { return engine_.hasQuit(); }
    // The screen as it stands; problems are those logged since the last call.
    [[nodiscard]] ScreenReport screen();
    // The backend stand-in of a run with one, else none.
    [[nodiscard]] Platform::Backend::BackendStandIn* backend() noexcept { return online_ ? online_->backend() : nullptr; }
    [[nodiscard]] Platform::Makers::MakersStandIn* makers() noexcept { return online_ ? online_->makers() : nullptr; }
    // The store stand-in of a run with one once the save has loaded, else none.
    [[nodiscard]] Platform::Store::StoreStandIn* store() noexcept { return store_ ? store_->standIn() : nullptr; }
    // The length of the frames played from now on (the engine's default at
    // first): longer frames play minutes of game in fewer steps.
    void setFrameTime(float seconds);

    static constexpr const char* kHelp =
        "commands: tap NAME | tap NAME#K | touch | slide NAME VALUE | type FIELD TEXT | back | wait N | away N | ad watch|close|fail | store pay|cancel|fail | "
        "gui CAPTION | conversion JSON | quit | help\n";

    static constexpr double kStartUpLimitSeconds = 120.0;
    // The answer to `back` while the tutorial holds the back key, before the screen.
    static constexpr const char* kBackHeldBack = "the back key does nothing during the tutorial: follow its step\n";

private:
    void frames(double seconds);
    void frame();
    // The frame of an input and the one after it.
    void settle();
    void away(double seconds);
    [[nodiscard]] std::string tap(const std::string& name);
    // The pointer pressed off any button, as a tap on the screen itself.
    void touch();
    // "NAME VALUE": the shown slider of that name (or panel/name) moved to VALUE.
    [[nodiscard]] std::string slide(const std::string& nameAndValue);
    // "FIELD TEXT": the shown text input of that name (or panel/name) holds TEXT, as typed.
    [[nodiscard]] std::string type(const std::string& nameAndText);
    // The button of the last GUI pass with that caption, tapped.
    [[nodiscard]] std::string gui(const std::string& caption);
    void moveClock(double seconds);

    Platform::Engine engine_;
    Platform::EngineLogCapture log_{engine_.log()};
    std::shared_ptr<Platform::SceneObject> root_;
    std::optional<SaveWiring> save_;
    std::optional<CloudWiring> cloud_;
    std::optional<ShellWiring> shell_;
    std::optional<OptionsWiring> options_;
    std::optional<ReceivedItemsWiring> received_;
    std::optional<OnlineWiring> online_;
    std::optional<StoreWiring> store_;
    std::size_t reported_ = 0;
    std::int64_t clockTicks_ = kFixedStartTicks;
    float frameTime_ = Platform::Engine::kDefaultFrameTime;
};

}  // namespace Tolvenar
