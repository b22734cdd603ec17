/*
 * Builds the single game-flow machine, fills it with states and forwards state changes, state
 * queries and the back key to it. init must run before start, goToState or either change event,
 * because these go through requireMachine, which throws while no machine exists. currentState and
 * backButton accept that early phase instead.
 */
#include "game/shell/flow/DevStateMachine.h"

#include "framework/foundation/LumException.h"
#include "game/shell/LazySingleton.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/panel/UIController.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/flow/OptionsState.h"
#include "game/shell/flow/PlaceholderStates.h"
#include "game/shell/flow/PowerSavingState.h"
#include "game/shell/flow/ResetUserState.h"

namespace Brask::Quarvel {

namespace {

// The comma fold calls create for the listed classes from left to right, so list order is
// registration order.
template <class... States>
void registerAll(const std::shared_ptr<DevStateMachine::Machine>& machine) {
    (static_cast<void>(LumEngine::GameFlowState<TzState>::create<States>(machine)), ...);
}

}  // namespace

DevStateMachine& DevStateMachine::instance() {
    // Token is private, so only the class's own code can name it, yet make_unique can still reach
    // the public constructor.
    return *LazySingleton<DevStateMachine>::get([] { return std::make_unique<DevStateMachine>(Token{}); });
}

void DevStateMachine::resetForTests() { LazySingleton<DevStateMachine>::reset(); }

void DevStateMachine::init() {
    // Installers added to statesAbove after the first init never run on this machine, because a
    // later call returns here.
    if (machine_) return;
    machine_ = Machine::create();
    for (const auto& install : statesAbove) install(machine_);
    registerAll<DevBootstrappingState, DevInfoLoadState, DevVersionCheckState, DevAssetBundleDownloadState,
                DevUILoadState, DevSoundBankLoadState, InitializationState, DevTutorialCheckState, ResetUserState,
                BattleInitializationStubState, IdleCashGainState, PowerSavingState, BattleStubState, BattleCleanUpStubState,
                BountyCombatInitializationStubState, BountyMissionCombatStubState, TowerInventoryStubState,
                BankManagerInventoryStubState, ElevatorManagerInventoryStubState, TowerUpgradeStubState, FloorUpgradeStubState,
                ElevatorUpgradeStubState, BankUpgradeStubState, GachaStubState, BoostInventoryState, ShopStubState, WorldMapStubState,
                OptionsState, PrestigeStubState, MineOverviewStubState, WeaponSelectionState, SpaceShipStubState, ChestStubState,
                ExpeditionStubState, BountyMissionStubState, InvasionStubState>(machine_);
}

void DevStateMachine::start() { goToState(TzState::Bootstrapping); }

DevStateMachine::Machine& DevStateMachine::requireMachine() const {
    if (!machine_) throw LumEngine::InvalidOperationException("The game-flow state machine has not been initialised");
    return *machine_;
}

void DevStateMachine::goToState(TzState state, ParamPtr param) {
    requireMachine().changeState(state, std::move(param));
}

TzState DevStateMachine::currentState() const {
    // None covers both no machine and a machine with no active state, so isInit is safely false in
    // either case.
    if (!machine_) return TzState::None;
    const auto active = machine_->currentGameState();
    return active ? active->gameState() : TzState::None;
}

void DevStateMachine::backButton() {
    if (GameForShell::instance().tutorialActive()) return;
    auto& popups = LumHost::UI::UIController::instance().popupUIStack();
    if (!popups.empty()) {
        // A popup that blocks the key still uses it up: the return below keeps the press from also
        // reaching the screen underneath.
        if (const auto top = popups.peek(); !top->blockBackButton()) top->cleanUpAndHide();
        return;
    }
    if (!machine_) return;
    if (const auto active = machine_->currentGameState()) active->PhysicalBackButton();
}

LumEngine::StateChangeEvent<TzState>& DevStateMachine::onChangedStateFromTo() {
    return requireMachine().onChangedStateFromTo();
}

LumEngine::StateChangeEvent<TzState>& DevStateMachine::onBeforeChangeStateFromTo() {
    return requireMachine().onBeforeChangeStateFromTo();
}

}  // namespace Brask::Quarvel
