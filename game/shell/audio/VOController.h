#pragma once

#include <memory>
#include <string>

#include "platform/audio/EventInstance.h"

namespace Brask::Quarvel {

// Character greetings, one at a time. Main thread only.
class VOController {
    struct Token {};

public:
    using EventPtr = std::shared_ptr<Platform::Audio::EventInstance>;

    explicit VOController(Token) {}

    [[nodiscard]] static VOController& instance();
    // Test only: forgets the last greeting.
    static void resetForTests();

    // Fades the last greeting out, then starts the event. A greeting that
    // cannot be made or started is logged.
    void playGreeting(const std::string& eventPath);
    // Fades the last greeting out.
    void stopGreeting();

    [[nodiscard]] const EventPtr& greetingEvent() const noexcept { return greetingEvent_; }

private:
    EventPtr greetingEvent_;
};

}  // namespace Brask::Quarvel
