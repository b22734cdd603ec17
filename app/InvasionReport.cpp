/*
 * Describes the invasion event in one line while its screen is the current state. It reads the
 * record and the region counts from the controller, picks the wording by comparing the
 * synchronized time with the event's dates, and adds the controller's countdown.
 */
#include "app/InvasionReport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "framework/host/time/SynchronizedTime.h"
#include "game/modes/invasion/InvasionController.h"
#include "game/shell/flow/DevStateMachine.h"

namespace Tolvenar {

std::vector<std::string> InvasionReport::event() {
    using namespace Brask::Quarvel;
    if (DevStateMachine::instance().currentState() != TzState::Quarvel_Invasion) return {};
    const InvasionController& controller = InvasionController::instance();
    const InvasionRecord record = controller.invasionRecord();
    const std::int32_t cleared = controller.clearedRegionCount();
    const std::int32_t regions = controller.regionRecordMap()->count();

    const Platform::DateTime now = SynchronizedTime::now();
    const char* when = "ended, next look in";
    // A start date counts only when it lies before the end date; otherwise a time before the end
    // reads "ends in". At the exact end it is already "ended".
    if (now < record.currentInvasionStartDate && record.currentInvasionStartDate < record.currentInvasionEndDate)
        when = "starts in";
    else if (now < record.currentInvasionEndDate)
        when = "ends in";
    const double seconds = std::max(0.0, controller.GetCountDownDate().totalSeconds());
    // A passed target is held at zero. Hours are rounded down: 604000 seconds give 167 hours,
    // shown as 6d 23h.
    const auto hours = static_cast<std::int64_t>(std::floor(seconds / 3600.0));
    return {fmt::format("wave {}, {}/{} cleared, {} {}d {}h", record.score, cleared, regions, when,
                        hours / 24, hours % 24)};
}

}  // namespace Tolvenar
