#include "game/mine/idle/IdleCashGainState.h"

#include "framework/observable/ObservableSeqOps.h"
#include "framework/ui/panel/UIController.h"
#include "game/mine/idle/IdleCashController.h"
#include "game/mine/root/LaterStates.h"
#include "game/mine/root/MineSeams.h"
#include "game/profile/ProfileNeighbours.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/flow/LaterParts.h"

namespace Brask::Quarvel {


void IdleCashGainState::onEnter(const ParamPtr& param, TzState prevState) {
    LumHost::UI::UIController::instance().forceCleanUpPopups();
    QuarvelUIPanelGameState::onEnter(param, prevState);
}

void installIdleIncome() {
    auto& neighbours = ProfileNeighbours::instance();
    neighbours.allWorldIdleCashRate = [] { return IdleCashController::instance().GetAllWorldIdleCashRate(); };
    neighbours.idleCashOfWorld = [](const std::string& worldID) -> std::optional<BigIntFloat> {
        BigIntFloat rate;
        if (IdleCashController::instance().idleCashOfEachWorld->tryGetValue(worldID, rate)) return rate;
        return std::nullopt;
    };
    neighbours.sumIdleCash = [] { IdleCashController::instance().sumIdleCash(); };

    auto& later = LaterParts::instance();
    later.setWorldLastCollected = [](const std::string& mapID) {
        IdleCashController::instance().SetWorldLastCollected(mapID);
    };
    later.terminateIdleCash = [] { IdleCashController::instance().terminate(); };
    later.watchTotalIdleCash = [](const LaterParts::TextListener& listener) {
        const auto total = IdleCashController::instance().gameTotalIdleCash;
        const std::weak_ptr<LumEngine::observable::MutableSingleSeq<BigIntFloat>> weak = total;
        return LumEngine::observable::Observable::onAnyChange(total, LumEngine::concurrent::Procedure<>([weak, listener] {
            BigIntFloat value;
            if (const auto cell = weak.lock(); cell && cell->tryGetContent(value)) listener(value.toString());
        }));
    };

    auto& seams = MineSeams::instance();
    seams.initializeIdleCash = [] { IdleCashController::instance().initialize(); };
    seams.clearIdleCash = [] { IdleCashController::instance().clear(); };
    seams.enterIdleCashGain = [] { DevStateMachine::instance().goToState(TzState::Quarvel_IdleCashGain); };

    installLaterStates<IdleCashGainState>();
}

}  // namespace Brask::Quarvel
