#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/foundation/concurrent/Procedure.h"
#include "game/shell/flow/TzState.h"
#include "platform/audio/EventInstance.h"

namespace Brask::Quarvel {

// The background music: sets the bus volumes from the player's options and
// plays the music of the screen entered ("event:/BGM/" + name). Each music
// instance is made once and started again when its screen comes back;
// stopping always fades out. Main thread only.
class BGMController {
    struct Token {};

public:
    using EventPtr = std::shared_ptr<Platform::Audio::EventInstance>;

    static constexpr const char* kEventPrefix = "event:/BGM/";

    explicit BGMController(Token) {}
    ~BGMController();
    BGMController(const BGMController&) = delete;
    BGMController& operator=(const BGMController&) = delete;

    [[nodiscard]] static BGMController& instance();
    // Test only: unsubscribes and forgets the instances.
    static void resetForTests();

    // Follows the game-flow changes and sets the three bus volumes from
    // "soundOn" and "musicOn". Needs an initialised DevStateMachine.
    void initialize();
    // The music of the entered state, if it has one.
    void onStateChanged(TzState from, TzState to);
    // Plays the music of that name, fading the current one out; nothing when
    // that name's music is the current one. A music that cannot be made is
    // logged and the current one goes on; one that cannot start is logged.
    void playBGM(const std::string& name);
    // Fades the current music out.
    void stopBGM();

    // The music of an entered state; none keeps the current music.
    [[nodiscard]] static std::optional<std::string> musicOf(TzState state);

    [[nodiscard]] const EventPtr& currentEvent() const noexcept { return currentEvent_; }
    [[nodiscard]] const std::map<std::string, EventPtr>& cachedEvents() const noexcept { return cachedEvents_; }

private:
    EventPtr currentEvent_;
    std::map<std::string, EventPtr> cachedEvents_;
    LumEngine::concurrent::Procedure<TzState, TzState> listener_;
};

}  // namespace Brask::Quarvel
