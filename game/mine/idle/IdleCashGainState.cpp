/*
 * Connects the idle income to the rest of the game: it fills the function slots through which the
 * profile and the shell read or reset the rates, and installs the state that shows the return
 * panel. The slots look the controller up on each call instead of holding it.
 */
#include "game/mine/idle/IdleCashGainState.h"

#include "framework/observable/ObservableSeqOps.h"
#include "framework/ui/panel/UIController.h"
#include "game/mine/idle/IdleCashController.h"
#include "game/mine/root/StatesAbove.h"
#include "game/profile/ProfileNeighbours.h"
#include "game/shell/flow/GameForShell.h"

namespace Brask::Quarvel {


void IdleCashGainState::onEnter(const ParamPtr& param, TzState prevState) {
    // Run after the base entry, this could also close the time-mismatch popup that the panel opens
    // for a negative account.
    LumHost::UI::UIController::instance().forceCleanUpPopups();
    QuarvelUIPanelGameState::onEnter(param, prevState);
}

void installIdleIncome() {
    auto& neighbours = ProfileNeighbours::instance();
    neighbours.allWorldIdleCashRate = [] { return IdleCashController::instance().GetAllWorldIdleCashRate(); };
    // Gives nullopt for a world without a stored rate, which GetWorldIdleCashRate would report as
    // 0.
    neighbours.idleCashOfWorld = [](const std::string& worldID) -> std::optional<BigIntFloat> {
        BigIntFloat rate;
        if (IdleCashController::instance().idleCashOfEachWorld->tryGetValue(worldID, rate)) return rate;
        return std::nullopt;
    };
    neighbours.sumIdleCash = [] { IdleCashController::instance().sumIdleCash(); };

    auto& game = GameForShell::instance();
    game.setWorldLastCollected = [](const std::string& mapID) {
        IdleCashController::instance().SetWorldLastCollected(mapID);
    };
    game.terminateIdleCash = [] { IdleCashController::instance().terminate(); };
    game.watchTotalIdleCash = [](const GameForShell::TextListener& listener) {
        const auto total = IdleCashController::instance().gameTotalIdleCash;
        // The handler holds the total weakly, so a subscription kept by the total does not keep
        // the total itself alive.
        const std::weak_ptr<LumEngine::observable::MutableSingleSeq<BigIntFloat>> weak = total;
        return LumEngine::observable::Observable::onAnyChange(total, LumEngine::concurrent::Procedure<>([weak, listener] {
            BigIntFloat value;
            // An unset total sends no text, so the listener keeps what it last received.
            if (const auto cell = weak.lock(); cell && cell->tryGetContent(value)) listener(value.toString());
        }));
    };

    installStatesAbove<IdleCashGainState>();
}

}  // namespace Brask::Quarvel
