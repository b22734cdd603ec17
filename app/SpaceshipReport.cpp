/*
 * Describes the spaceship's rooms as text by pairing two sources: the panel's room list gives the
 * order and the bonus type, the profile's record gives the level and the building state. The
 * countdown goes through the game's own format and formatter, so that it reads like a countdown in
 * the game.
 */
#include "app/SpaceshipReport.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "framework/foundation/ToText.h"
#include "framework/host/time/SynchronizedTime.h"
#include "framework/ui/timer/TimerFormatter.h"
#include "game/profile/UserProfileController.h"
#include "game/screens/spaceship/SpaceShipUIPanel.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/time/CountdownFormat.h"

namespace Tolvenar {

std::vector<std::string> SpaceshipReport::rooms() {
    using namespace Brask::Quarvel;
    std::vector<std::string> lines;
    if (DevStateMachine::instance().currentState() != TzState::Quarvel_SpaceShip) return lines;
    const auto& shown = *SpaceShipUIPanel::instance()->rooms();
    for (std::int32_t i = 0; i < shown.count(); ++i) {
        const SpaceshipRoom& room = *shown.get(i);
        const auto record = UserProfileController::instance().GetSpaceshipRoomRecord(room.roomId);
        std::string line = fmt::format("room {} ({}): level {}", room.roomId, LumEngine::toText(room.info().effectBonusType),
                                       record->level);
        if (record->isBuilding) {
            // Whole seconds, as the countdown on screen cuts them.
            const double left = std::max(SynchronizedTime::timeUntil(record->endConstructionTime).totalSeconds(), 0.0);
            const auto span = Platform::TimeSpan::fromSeconds(std::floor(left));
            std::string countdown;
            // The format is chosen from the same floored span that its parts are then evaluated
            // with, so the two cannot disagree at a boundary.
            for (const auto& literal : LumHost::UI::TimerFormatter::parse(countdownFormatWithDays(span)))
                countdown += literal->evaluate(span);
            line += fmt::format(", building, {} left", countdown);
        } else {
            line += ", normal";
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace Tolvenar
