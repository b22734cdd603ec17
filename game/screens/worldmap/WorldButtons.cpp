/*
 * Drives one planet of the world map by enabling one of three views: active for an owned world,
 * locked or notEnoughMoney for one still to be bought. SetUnlockedState picks the side, and while
 * the world is locked a currency subscription runs checkIfMoneyIsEnough at each update. Buying
 * tests ownership, price and balance again before it touches the profile. cost_ is shared by these
 * paths and is read anew by readCost before each comparison.
 */
#include "game/screens/worldmap/WorldButtons.h"

#include <fmt/format.h>

#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/mine/root/BattleStateParams.h"
#include "game/mine/root/QuarvelController.h"
#include "game/mine/idle/IdleCashController.h"
#include "game/profile/UserProfileController.h"
#include "game/screens/worldmap/WorldMapState.h"
#include "game/shell/data/rows/WorldInfo.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/notifier/NotifyController.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

namespace {

UserProfileController& profile() { return UserProfileController::instance(); }

// The one planet with a red dot.
constexpr const char* kNotifiedWorld = "2";

mpz_class softBalance() { return profile().getCurrencyMoney(CurrencyType::Soft); }

}  // namespace

// Members are initialised in the order the class declares them, so notifier compares worldID
// before worldID_ moves it away. Declaring worldID_ ahead of notifier would break that test.
WorldButtons::WorldButtons(std::string worldID)
    : notifier(worldID == kNotifiedWorld ? std::make_shared<NotifierElement>(NotifyController::WORLD_2) : nullptr),
      worldID_(std::move(worldID)) {}

std::shared_ptr<WorldButtons> WorldButtons::create(std::string worldID) {
    auto buttons = std::make_shared<WorldButtons>(std::move(worldID));
    buttons->mount(buttons);
    return buttons;
}

void WorldButtons::mount(const std::shared_ptr<WorldButtons>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    (void)attachSubMap(self, locked, std::string("locked"));
    (void)attachSubMap(self, notEnoughMoney, std::string("notEnoughMoney"));
    (void)attachSubMap(self, active, std::string("active"));
    (void)attachSubMap(locked, lock, std::string("lock"));
    (void)attachSubMap(locked, unlock, std::string("unlock"));
    if (notifier) (void)attachSubMap(locked, notifier, std::string("notifier"));
    (void)attachSubMap(active, planet, std::string("planet"));
    for (const auto& part : {locked, notEnoughMoney}) part->set("softCost", std::string());
    active->set("idleCash", std::string());
    // Nothing shows until the map knows the world's state.
    for (const auto& part : {locked, notEnoughMoney, active}) part->setEnabled(false);

    const auto buy = [this] { OnClickLockButton(); };
    lock->setLeftClick(buy);
    unlock->setLeftClick(buy);
    planet->setLeftClick([this] { OnClickPlanetButton(); });
    followBalance();
}

void WorldButtons::followBalance() {
    // One subscription at a time: repeated calls while locked change nothing, and after
    // SetUnlockedState(true) has reset the registration a new one can be made.
    if (onCurrencyReg) return;
    // The map's buttons live as long as the program: the callback may hold them by reference.
    onCurrencyReg = LumEngine::observable::BulkChangeExtension::registerUpdateOnly<std::int32_t, mpz_class>(
        *profile().currencyMap,
        [this](std::int32_t, const mpz_class&, const mpz_class&) { checkIfMoneyIsEnough(); });
}

bool WorldButtons::readCost() {
    WorldInfoManager::Row row;
    // A lookup that succeeds but yields a null row counts as missing too.
    if (WorldInfoManager::instance()->tryGetValue(worldID_, row) && row) {
        cost_ = row->unlockWorldCostOnMap;
        return true;
    }
    setEnabled(false);
    // Every balance update can come through here, so the flag keeps one missing row from filling
    // the log.
    if (!missingLogged_)
        Platform::Debug::logError(fmt::format("The world table has no row \"{}\": its planet is hidden", worldID_));
    missingLogged_ = true;
    return false;
}

bool WorldButtons::RefreshCost() {
    // Without a row both price texts keep what they had.
    if (!readCost()) return false;
    const std::string text = BigIntHelper::toDisplayString(cost_);
    locked->set("softCost", text);
    notEnoughMoney->set("softCost", text);
    return true;
}

void WorldButtons::SetUnlockedState(bool unlocked) {
    if (!unlocked) {
        followBalance();
        // The subscription serves later changes; this call picks the view for the balance as it is
        // now.
        checkIfMoneyIsEnough();
        return;
    }
    active->setEnabled(true);
    locked->setEnabled(false);
    notEnoughMoney->setEnabled(false);
    // Must stop for an owned world: checkIfMoneyIsEnough begins by disabling active, so the next
    // balance change would hide the planet.
    onCurrencyReg.reset();
}

void WorldButtons::SetIdleCash(const std::string& text) {
    // The current world is compared at the call, so the text has to be set again after the mine
    // moves to another world.
    active->set("idleCash", worldID_ == QuarvelController::mapID()
                                ? LumEngine::datastructure::LocalizationKey("WorldUI_CurrentWorld").localized()
                                : text);
}

void WorldButtons::checkIfMoneyIsEnough() {
    active->setEnabled(false);
    if (!readCost()) return;
    // An exact balance is enough: 500 against a price of 500 shows locked, 499 shows
    // notEnoughMoney.
    const bool enough = softBalance() >= cost_;
    locked->setEnabled(enough);
    notEnoughMoney->setEnabled(!enough);
    auto& notify = NotifyController::instance();
    // An entry already in the map is left alone, so repeated balance updates do not raise the
    // notifier again.
    if (enough && notifier && !notify.notifierMap().containsKey(NotifyController::WORLD_2))
        notify.ActivateNotifier(NotifyController::WORLD_2);
}

bool WorldButtons::forSale() const {
    RecordPtr<WorldRecord> world;
    // A world without a record, or with a null one, is not for sale, so a click cannot spend money
    // on it.
    return profile().worldRecordSet->tryGetValue(worldID_, world) && world && !world->unlocked;
}

void WorldButtons::OnClickLockButton() {
    // A double tap, or a view not yet redrawn, must not pay for a world already owned.
    if (!forSale() || !readCost() || softBalance() < cost_) return;
    auto& p = profile();
    // Reached only after readCost has refreshed cost_, so the sum taken is the one just compared
    // with the balance. The views are not switched here; that is left to SetUnlockedState.
    p.reduceMoney(CurrencyType::Soft, cost_);
    p.SetWorldUnlocked(worldID_);
    NotifyController::instance().DeactivateNotifier(NotifyController::WORLD_2);
}

void WorldButtons::OnClickPlanetButton() {
    const std::string current = QuarvelController::mapID();
    if (worldID_ == current) {
        // Without a live map state the click does nothing.
        if (const auto state = WorldMapState::instance()) state->PhysicalBackButton();
        return;
    }
    // Done before the state change, with the ID taken at the top, so the collection time goes to
    // the world being left and not to the one being entered.
    IdleCashController::instance().SetWorldLastCollected(current);
    DevStateMachine::instance().goToState(TzState::Quarvel_BattleCleanUp,
                                          std::make_shared<BattleCleanUpStateParam>(worldID_));
}

}  // namespace Brask::Quarvel
