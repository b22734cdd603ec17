/*
 * Works out when a countdown ends, as the current clock reading plus the duration in ticks, and
 * publishes that moment as a property.
 */
#include "framework/ui/timer/DateTimeTimer.h"

#include "framework/foundation/IntMath.h"
#include "framework/ui/element/ElementValues.h"
#include "platform/SystemClock.h"

namespace LumHost::UI {

void DateTimeTimer::setDateTime(const Platform::DateTime& dateTime) { set(dateTimeValueProperty, boxed(dateTime)); }

void DateTimeTimer::start() {
    setActive(true);
    const Platform::DateTime now = Platform::SystemClock::now();
    const auto offset = LumEngine::IntMath::truncateTo<std::int64_t>(duration() * static_cast<double>(Platform::DateTime::kTicksPerSecond));
    // The end is held inside the calendar's range.
    std::int64_t ticks = now.ticks();
    // The sign picks which limit can be passed. Each limit is compared by subtraction or negation,
    // because adding a very large offset first could itself overflow.
    if (offset > 0) {
        ticks = offset > Platform::DateTime::kMaxTicks - ticks ? Platform::DateTime::kMaxTicks : ticks + offset;
    } else {
        ticks = offset < -ticks ? 0 : ticks + offset;
    }
    setDateTime(Platform::DateTime(ticks, now.kind()));
}

}  // namespace LumHost::UI
