/*
 * Sells the next floor of the mine and keeps its two buy buttons in step with the balances.
 * initialize copies the row's values into info, and the refresh and purchase methods do nothing
 * until it has. Balance updates flow from the currency map through a gated subscription to the
 * buttons, while a click goes through forSale, a balance check, the charge and then unlockFloor,
 * in that order.
 */
#include "game/mine/floor/FloorLockedUI.h"

#include "game/mine/PanelParts.h"
#include "game/mine/floor/FloorController.h"
#include "game/mine/floor/WhileAlive.h"
#include "game/mine/root/QuarvelController.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/records/FloorRecord.h"
#include "game/profile/subscriptions/ConditionalBulkChangeExtension.h"
#include "game/shell/events/QelEventManager.h"
#include "game/shell/events/QelTutorialEventID.h"
#include "game/shell/notifier/NotifyController.h"

namespace Brask::Quarvel {
namespace {

using Gate = ConditionalBulkChangeExtension;

UserProfileController& profile() { return UserProfileController::instance(); }

}  // namespace

std::shared_ptr<FloorLockedUI> FloorLockedUI::create(FloorController& floor) {
    auto face = std::make_shared<FloorLockedUI>(Token{}, floor);
    const auto buttons = attachParts(face->floorLockedState, {{face->hardCurrencyUnlockBtn, "btn_newshaft_hard"},
                                                              {face->softCurrencyUnlockBtn, "btn_newshaft_soft"}});
    const auto parts = attachParts(face, {{face->bg, "bg"}, {face->floorLockedState, "floorState"}});
    // Detaching mirrors mounting in reverse: the face's own parts go first, then the buttons
    // nested in floorLockedState.
    face->detach_ = [buttons, parts] {
        parts();
        buttons();
    };
    // The face owns the buttons and the buttons own these handlers, so a strong pointer here would
    // form a cycle and the face would never be destroyed.
    const std::weak_ptr<FloorLockedUI> weak = face;
    face->hardCurrencyUnlockBtn->setLeftClick(
        whileAlive(weak, [](FloorLockedUI& self) { self.onHardCurrencyUnlockBtnClicked(); }));
    face->softCurrencyUnlockBtn->setLeftClick(
        whileAlive(weak, [](FloorLockedUI& self) { self.onSoftCurrencyUnlockBtnClicked(); }));
    // Kept out of the constructor because weak_from_this yields an empty pointer until a
    // shared_ptr owns the face.
    face->subscribe();
    return face;
}

FloorLockedUI::FloorLockedUI(Token, FloorController& floor) : FloorSubUI(floor) {}

FloorLockedUI::~FloorLockedUI() {
    if (detach_) detach_();
}

void FloorLockedUI::subscribe() {
    onCurrencyUpdatedReg = Gate::registerWithConditionUpdateOnly<std::int32_t, mpz_class>(
        *profile().currencyMap, Gate::Condition{[] { return pastBattleInitialization(); }},
        whileAlive(weak_from_this(), [](FloorLockedUI& self, std::int32_t type, const mpz_class& balance, const mpz_class&) {
            // Updates skipped here are made up for when updateFloorState enters nextFloor, since
            // it reads both balances afresh.
            if (!self.shown() || self.floorLockedState->currentState() != FloorLockedState::nextFloor) return;
            if (type == static_cast<std::int32_t>(profile().getActiveSoftCurrencyType()))
                self.updateSoftCurrencyUnlockBtn(balance);
            else if (type == static_cast<std::int32_t>(CurrencyType::Hard))
                self.updateHardCurrencyUnlockBtn(balance);
        }));
}

bool FloorLockedUI::shown() const {
    const auto& panel = floorCtrl().floorUIPanel();
    return panel && panel->currentState() == FloorType::locked;
}

// info is a copy, so row values that the floor rebuilds later reach the prices and purchase checks
// after another initialize, not before.
void FloorLockedUI::initialize(const AdjustedMonsterRowInfo& rowInfo) {
    info = rowInfo;
    bg->setSpriteName(floorBackground(QuarvelController::mapID(), info->row()));
    hardCurrencyUnlockBtn->setCost(info->hardCurrencyCost);
    softCurrencyUnlockBtn->setCost(info->softCurrencyCost);
    updateFloorState();
}

void FloorLockedUI::updateFloorState() {
    if (!info) return;
    if (!profile().isNextLockedFloor(QuarvelController::mapID(), info->row())) {
        floorLockedState->setCurrentState(FloorLockedState::furtherFloor);
        return;
    }
    floorLockedState->setCurrentState(FloorLockedState::nextFloor);
    updateHardCurrencyUnlockBtn(profile().getHardCurrencyMoney());
    updateSoftCurrencyUnlockBtn(profile().getActiveSoftCurrencyMoney());
}

// A balance equal to the price is enough: at a cost of 500, a balance of 500 enables the button
// and 499 disables it.
void FloorLockedUI::updateHardCurrencyUnlockBtn(const mpz_class& currentHardCurrency) {
    if (info) hardCurrencyUnlockBtn->setInteractable(info->hardCurrencyCost <= currentHardCurrency);
}

void FloorLockedUI::updateSoftCurrencyUnlockBtn(const mpz_class& currentSoftCurrency) {
    if (info) softCurrencyUnlockBtn->setInteractable(info->softCurrencyCost <= currentSoftCurrency);
}

// Asks the profile again at each click instead of relying on the displayed state, which may be
// older than the record.
bool FloorLockedUI::forSale() const {
    if (!info) return false;
    const std::string& mapID = QuarvelController::mapID();
    const auto record = profile().getFloorRecord(mapID, info->row());
    return record && !record->unlocked && !record->blocked && profile().isNextLockedFloor(mapID, info->row());
}

void FloorLockedUI::onHardCurrencyUnlockBtnClicked() {
    if (!forSale()) return;
    const mpz_class cost(info->hardCurrencyCost);
    // Compared again despite the button's interactable state, because that state does not follow
    // the balance until the subscription's gate opens.
    if (profile().getHardCurrencyMoney() < cost) return;
    profile().reduceMoney(CurrencyType::Hard, cost);
    unlockFloor(info->row());
}

void FloorLockedUI::onSoftCurrencyUnlockBtnClicked() {
    if (!forSale()) return;
    const mpz_class cost = info->softCurrencyCost;
    if (profile().getActiveSoftCurrencyMoney() < cost) return;
    profile().reduceActiveSoftCurrencyMoney(cost);
    unlockFloor(info->row());
}

// Neither checks nor charges; both click handlers do so beforehand, and a new caller must as well.
// The record is unlocked before the floor moves on, and the tutorial event comes last so that its
// listeners find the ticket granted and the notifier raised.
void FloorLockedUI::unlockFloor(std::int32_t floorNumber) {
    profile().unlockFloor(QuarvelController::mapID(), floorNumber);
    floorCtrl().onFloorUnlocked();
    profile().addMoney(CurrencyType::GachaTicket, mpz_class(1));
    NotifyController::instance().ActivateNotifier(NotifyController::GACHA);
    QelEventManager::instance().triggerEvent(QelTutorialEventID::onFloorUnlocked);
}

}  // namespace Brask::Quarvel
