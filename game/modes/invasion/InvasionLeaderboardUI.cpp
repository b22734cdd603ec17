/*
 * Builds the leaderboard view and keeps it following the controller. Refresh only asks the
 * controller for new data; the answers arrive later through the observed sequences, which update
 * the \"NoData\" element and the player's own line. The player's name does not come that way and
 * is set directly on each Refresh.
 */
#include "game/modes/invasion/InvasionLeaderboardUI.h"

#include <string>

#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/mine/boost/AddedOrUpdated.h"
#include "game/modes/invasion/InvasionController.h"
#include "game/modes/invasion/InvasionUIPanel.h"
#include "game/profile/UserProfileController.h"

namespace Brask::Quarvel {
namespace {

using Line = InvasionController::LeaderboardLine;

}  // namespace

std::shared_ptr<InvasionLeaderboardUI> InvasionLeaderboardUI::create() {
    auto view = std::make_shared<InvasionLeaderboardUI>();
    // Mounting is a separate step because the callbacks need a weak pointer to the shared view,
    // which does not exist yet inside a constructor.
    view->mount(view);
    return view;
}

void InvasionLeaderboardUI::mount(const std::shared_ptr<InvasionLeaderboardUI>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    playerList_ = leaderboardLines();
    (void)attachSubMap(self, cancelBtn_, std::string("cancel"));
    (void)attachSubMap(self, currentUserRankItem_, std::string("userRankItem"));
    (void)attachSubMap(self, playerList_, std::string("playerList"));
    (void)attachSubMap(self, noData_, std::string("NoData"));
    cancelBtn_->setLeftClick([] { InvasionUIPanel::instance()->BackButton(); });
    noData_->setEnabled(true);

    const InvasionController& controller = InvasionController::instance();
    // The callbacks outlive this call, and a strong pointer in them would keep the view alive.
    const std::weak_ptr<InvasionLeaderboardUI> weak = self;
    // Reads the current count instead of tracking changes, so adding, removing and updating can
    // share it.
    const auto showNoData = [weak] {
        if (const auto view = weak.lock())
            view->noData_->setEnabled(InvasionController::instance().leaderboardSeq()->count() == 0);
    };
    using namespace LumEngine::observable;
    onLeaderboardUpdated = BulkChangeExtension::register_(
        *controller.leaderboardSeq(), AddedProcedure<std::int32_t, Line>([showNoData](std::int32_t, const Line&) { showNoData(); }),
        RemovedProcedure<std::int32_t, Line>([showNoData](std::int32_t, const Line&) { showNoData(); }),
        UpdatedProcedure<std::int32_t, Line>([showNoData](std::int32_t, const Line&, const Line&) { showNoData(); }));
    onUserRankChanged = onAddedOrUpdated(*controller.userRank(), LumEngine::concurrent::Procedure<>([weak] {
                                             const auto view = weak.lock();
                                             if (!view) return;
                                             const auto rank = InvasionController::instance().userRank()->content();
                                             // The rank is -1 until an own entry has been read.
                                             // The score fits the byte because the controller
                                             // clamps it to 0 to 255 before publishing.
                                             view->currentUserRankItem_->SetDisplay(
                                                 rank.a(), static_cast<std::uint8_t>(rank.b()));
                                         }));
}

void InvasionLeaderboardUI::Refresh() {
    // Unforced, so opening the screen repeatedly stays within the controller's refresh interval.
    InvasionController::instance().RefreshLeaderboard(false);
    // Statistics may be absent; that and an empty name both show the placeholder.
    const auto statistics = UserProfileController::instance().statistics->content();
    const std::string name = statistics ? statistics->userName : std::string();
    currentUserRankItem_->set(nameLabel, name.empty() ? std::string("[Unknown]") : name);
}

}  // namespace Brask::Quarvel
