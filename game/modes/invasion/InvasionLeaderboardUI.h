#pragma once

#include <cstdint>
#include <memory>

#include "framework/ui/element/UIElement.h"

namespace Brask::Quarvel {

// The leaderboard (mounted under "leaderboard") of the invasion screen. A later part of
// the game builds its content; until then it only takes the screen's calls.
class InvasionLeaderboardUI final : public LumHost::UI::UIElement {
public:
    [[nodiscard]] static std::shared_ptr<InvasionLeaderboardUI> create() { return std::make_shared<InvasionLeaderboardUI>(); }
    // Reads the lines again before the view shows; does nothing yet.
    void Refresh() {}
};

}  // namespace Brask::Quarvel
