#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/mine/root/BattleStates.h"
#include "game/mine/root/QuarvelController.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/containers/ProfileContainers.h"
#include "game/shell/flow/DevStateMachine.h"

namespace Brask::Quarvel {

// Mounts each part's model into panel under its key; the procedure returned
// detaches them all, in order.
[[nodiscard]] inline LumEngine::concurrent::Procedure<> attachParts(
    const LumEngine::observable::MutablePropertyMapPtr& panel,
    std::initializer_list<std::pair<LumEngine::observable::PropertyMapPtr, std::string>> parts) {
    std::vector<LumEngine::concurrent::Procedure<>> detach;
    for (const auto& [part, key] : parts) detach.push_back(LumEngine::observable::Observable::attachSubMap(panel, part, key));
    return [detach] {
        for (const auto& one : detach) one();
    };
}

// Whether the profile is being reset: panels ignore the record churn then.
[[nodiscard]] inline bool isResettingUser() {
    return DevStateMachine::instance().currentState() == TzState::Quarvel_ResetUser;
}

// Whether the game flow is past the profile's building and rebuilding (from
// `Quarvel_BattleInitialization` on): the gate of the mine widgets' gated
// subscriptions.
[[nodiscard]] inline bool pastResetUser() {
    return static_cast<std::int32_t>(DevStateMachine::instance().currentState()) >
           static_cast<std::int32_t>(TzState::Quarvel_ResetUser);
}

// Whether the game flow has passed the battle initialisation (from
// `Quarvel_IdleCashGain` on): the gate of the floor purchase widgets.
[[nodiscard]] inline bool pastBattleInitialization() {
    return static_cast<std::int32_t>(DevStateMachine::instance().currentState()) >
           static_cast<std::int32_t>(TzState::Quarvel_BattleInitialization);
}

// Whether a change of the currency map's entry type concerns the panels:
// the active soft currency, outside a profile reset.
[[nodiscard]] inline bool isActiveSoftCurrencyChange(std::int32_t type) {
    return !isResettingUser() &&
           type == static_cast<std::int32_t>(UserProfileController::instance().getActiveSoftCurrencyType());
}

// Follows the current world's station record in records: onLevel when an
// update changed its level, else onCharacter (if any) when it changed its
// character id. Quiet while the profile is being reset.
template <class R>
[[nodiscard]] LumEngine::concurrent::RegistrationPtr onStationRecordChanged(
    const RecordSet<R>& records, LumEngine::concurrent::Procedure<> onLevel,
    LumEngine::concurrent::Procedure<> onCharacter = {}) {
    return LumEngine::observable::BulkChangeExtension::registerUpdateOnly<std::string, RecordPtr<R>>(
        records, [onLevel, onCharacter](const std::string& mapID, const RecordPtr<R>& now, const RecordPtr<R>& before) {
            if (mapID != QuarvelController::mapID() || !now || isResettingUser()) return;
            if (!before || before->level != now->level) {
                onLevel();
                return;
            }
            if (onCharacter && before->characterID != now->characterID) onCharacter();
        });
}

// A click of the mine routed through the mine screen's state: click runs
// on it (nothing before the game flow is built).
template <std::invocable<BattleState&> Click>
void throughBattle(Click&& click) {
    const auto& machine = DevStateMachine::instance().machine();
    if (!machine) return;
    if (const auto battle = machine->getStateAs<BattleState>(TzState::Quarvel_Battle)) click(*battle);
}
inline void throughBattle(void (BattleState::*click)()) {
    throughBattle([click](BattleState& battle) { (battle.*click)(); });
}

}  // namespace Brask::Quarvel
