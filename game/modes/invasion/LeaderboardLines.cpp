#include "framework/observable/ObservableSeqOps.h"
#include "game/modes/invasion/InvasionController.h"
#include "game/modes/invasion/InvasionLeaderboardUI.h"

// The list mapping, a unit of its own for its compile cost.

namespace Brask::Quarvel {

std::shared_ptr<LumHost::UI::UISequence<LeaderboardItemUI>> leaderboardLines() {
    return LumHost::UI::UISequence<LeaderboardItemUI>::create(LumEngine::observable::Observable::mapWithIndex(
        InvasionController::instance().leaderboardSeq(),
        [](std::int32_t at, const InvasionController::LeaderboardLine& line) {
            return LeaderboardItemUI::create(line.a(), at + 1, static_cast<std::uint8_t>(line.b()));
        }));
}

}  // namespace Brask::Quarvel
