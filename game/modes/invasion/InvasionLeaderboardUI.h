#pragma once

#include <memory>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/list/UISequence.h"
#include "game/modes/invasion/LeaderboardItemUI.h"

namespace Brask::Quarvel {

// The leaderboard (mounted under "leaderboard") of the invasion screen: one
// line per top player under "playerList", "NoData" while there is none,
// and the player's own line "userRankItem". "cancel" goes back. Main thread only.
class InvasionLeaderboardUI final : public LumHost::UI::UIElement {
public:
    static constexpr const char* nameLabel = LeaderboardItemUI::nameLabel;
    static constexpr const char* rankLabel = LeaderboardItemUI::rankLabel;
    static constexpr const char* scoreLabel = LeaderboardItemUI::scoreLabel;

    // Mounted and following the controller's leaderboard and rank.
    [[nodiscard]] static std::shared_ptr<InvasionLeaderboardUI> create();

    // Refreshes the leaderboard (at most every 20 minutes) and the own name.
    void Refresh();

    [[nodiscard]] const std::shared_ptr<LeaderboardItemUI>& currentUserRankItem() const noexcept {
        return currentUserRankItem_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::UISequence<LeaderboardItemUI>>& playerList() const noexcept {
        return playerList_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::UIElement>& noData() const noexcept { return noData_; }

private:
    void mount(const std::shared_ptr<InvasionLeaderboardUI>& self);

    std::shared_ptr<LumHost::UI::ButtonElement> cancelBtn_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LeaderboardItemUI> currentUserRankItem_ = LeaderboardItemUI::create();
    std::shared_ptr<LumHost::UI::UISequence<LeaderboardItemUI>> playerList_;
    std::shared_ptr<LumHost::UI::UIElement> noData_ = LumHost::UI::UIElement::create();
    LumEngine::concurrent::RegistrationPtr onLeaderboardUpdated;
    LumEngine::concurrent::RegistrationPtr onUserRankChanged;
};

// The controller's leaderboard as list lines, followed live.
[[nodiscard]] std::shared_ptr<LumHost::UI::UISequence<LeaderboardItemUI>> leaderboardLines();

}  // namespace Brask::Quarvel
