#pragma once

#include <memory>

#include "framework/ui/timer/CountdownTimer.h"
#include "platform/DateTime.h"

namespace LumHost::UI {

// A countdown that also publishes the moment it ends ("dateTimeValue", a
// DateTime handle).
class DateTimeTimer : public CountdownTimer {
public:
    static constexpr const char* dateTimeValueProperty = "dateTimeValue";

    DateTimeTimer() : CountdownTimer(0.0f) {}

    [[nodiscard]] static std::shared_ptr<DateTimeTimer> create() { return std::make_shared<DateTimeTimer>(); }

    using CountdownTimer::start;

    void setDateTime(const Platform::DateTime& dateTime);
    // Runs, ending the duration from now (the device's local time).
    void start() override;
    // Ends at finish, then runs.
    void start(const Platform::DateTime& finish) {
        setDateTime(finish);
        setActive(true);
    }
};

}  // namespace LumHost::UI
