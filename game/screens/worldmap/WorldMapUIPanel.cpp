/*
 * Runs the world map: its buttons, the five planets, the doors that unlock by Soft balance, the
 * expedition door and the way into the invasion. mount() builds the element tree, wires the clicks
 * and registers for currency and world record changes. UpdateAfterLoad() then arms the doors
 * against the loaded save, and checkDoor() decides each one on every balance update. showPanel()
 * refreshes what depends on time, namely the expedition and the idle income, and passes the income
 * texts on to the collect panel's rows.
 */
#include "game/screens/worldmap/WorldMapUIPanel.h"

#include <optional>

#include <fmt/format.h>

#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/host/time/SynchronizedTime.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/mine/idle/IdleCashController.h"
#include "game/mine/root/QuarvelController.h"
#include "game/profile/UserProfileController.h"
#include "game/screens/GameForScreens.h"
#include "game/screens/worldmap/WorldMapState.h"
#include "game/shell/data/rows/SpaceshipRoomInfo.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/notifier/NotifyController.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "game/shell/popup/PanelSingleton.h"
#include "game/shell/startup/LoadingPopupUIPanel.h"
#include "game/shell/time/CountdownFormat.h"

namespace Brask::Quarvel {

namespace {

UserProfileController& profile() { return UserProfileController::instance(); }

std::string currentWorldText() { return LumEngine::datastructure::LocalizationKey("WorldUI_CurrentWorld").localized(); }

// A door that leads to its screen whatever it shows.
LumEngine::concurrent::Procedure<> goTo(TzState state) {
    return [state] { DevStateMachine::instance().goToState(state); };
}

// Shared end of both failing steps of openInvasion(): the wait popup is taken down before the
// error is told.
void invasionUnreachable() {
    LoadingPopupUIPanel::instance()->hidePanel();
    ConfirmationPopupUIPanel::instance()->tell("Message_ServerErrorInternalError", "OK",
                                               ConfirmationPopupUIPanel::Avatar::Quit);
}

// Given as decimal text because these amounts do not fit a 32-bit long, which is what long is on
// some platforms.
const mpz_class kExpeditionThreshold("180000000000");
const mpz_class kBountyMissionThreshold("120000000000000");

}  // namespace

const std::shared_ptr<WorldMapUIPanel>& WorldMapUIPanel::instance() { return PanelSingleton<WorldMapUIPanel>::get(); }

void WorldMapUIPanel::resetForTests() { PanelSingleton<WorldMapUIPanel>::reset(); }

void WorldMapUIPanel::mount(const std::shared_ptr<WorldMapUIPanel>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    const auto mountAt = [](const LumEngine::observable::MutablePropertyMapPtr& parent,
                            const LumEngine::observable::PropertyMapPtr& child, const char* key) {
        (void)attachSubMap(parent, child, std::string(key));
    };
    mountAt(self, cancel, "cancel");
    mountAt(self, plus, "plus");
    mountAt(self, prestigeBtn, "prestigeBtn");
    mountAt(prestigeBtn, std::make_shared<NotifierElement>(NotifyController::PRESTIGE), "notifier");
    mountAt(self, collectBtn, "collectBtn");
    mountAt(self, spaceshipBtn, "spaceshipBtn");
    mountAt(spaceshipBtn, std::make_shared<NotifierElement>(NotifyController::SPACESHIP), "notifier");
    mountAt(self, weaponsBtn, "weaponsBtn");
    mountAt(self, chestBtn, "chestBtn");
    mountAt(self, bountyMissionBtn, "bountyMissionBtn");
    mountAt(bountyMissionBtn, std::make_shared<NotifierElement>(NotifyController::BOUNTY_MISSION), "notifier");
    mountAt(self, expeditionBtn, "expeditionBtn");
    mountAt(expeditionBtn, expeditionStateController, "expeditionStateController");
    mountAt(expeditionStateController, expeditionTimer, "expeditionTimer");
    mountAt(expeditionBtn, std::make_shared<NotifierElement>(NotifyController::EXPEDITION), "notifier");
    mountAt(self, invasion, "invasion");
    // Worlds count from 1 and the array from 0: world 1 sits in worlds_[0] under "map_1", world 5
    // in worlds_[4] under "map_5". worldButton() makes the same shift.
    for (std::int32_t i = 1; i <= kWorldCount; ++i) {
        auto& button = worlds_[static_cast<std::size_t>(i - 1)];
        button = WorldButtons::create(std::to_string(i));
        (void)attachSubMap(self, button, fmt::format("map_{}", i));
    }
    mountAt(self, right_side, "right_side");
    set("soft_currency", std::string("0"));
    set("hard_currency", std::string("0"));
    // The cost keys exist from the mount on; checkDoor() writes a price into one only when it
    // finds that door locked.
    spaceshipBtn->set("spaceshipUnlockCost", std::string());
    bountyMissionBtn->set("bountyMissionUnlockCost", std::string());
    expeditionBtn->set("expeditionUnlockCost", std::string());
    spaceshipBtn->setCurrentState(lockStatus::unlocked);
    bountyMissionBtn->setCurrentState(lockStatus::unlocked);

    // The model lives as long as the program: its callbacks may hold it by reference.
    cancel->setLeftClick([] {
        // Without a state instance the click does nothing.
        if (const auto state = WorldMapState::instance()) state->PhysicalBackButton();
    });
    plus->setLeftClick(goTo(TzState::Quarvel_Shop));
    // The map stays up when the prestige state takes over (see WorldMapState::onExit), so the
    // collect panel has to be closed here by hand.
    prestigeBtn->setLeftClick([this] {
        DevStateMachine::instance().goToState(TzState::Quarvel_Prestige);
        right_side->setEnabled(false);
    });
    collectBtn->setLeftClick([this] { right_side->ShowPanel(); });
    spaceshipBtn->setLeftClick(goTo(TzState::Quarvel_SpaceShip));
    weaponsBtn->setLeftClick(goTo(TzState::Quarvel_WeaponSelection));
    chestBtn->setLeftClick(goTo(TzState::Quarvel_Chest));
    bountyMissionBtn->setLeftClick(goTo(TzState::Quarvel_BountyMission));
    expeditionBtn->setLeftClick(goTo(TzState::Quarvel_Expedition));
    invasion->setLeftClick([this] { openInvasion(); });
    expeditionTimer->setTimerFormatter(&WorldMapUIPanel::expeditionCountdownFormat);
    // Both views of the countdown may report its end: setting the state again is harmless.
    expeditionTimer->setTimeUpCallback([this] { setExpeditionState(); });

    // The spaceship door must stay first: UpdateAfterLoad() writes its threshold through
    // doors_[0]. Its -1 only fills the place until then, since the room table is not there yet at
    // mount. The registrations start out null and are made by UpdateAfterLoad() as well.
    doors_ = {Door{spaceshipBtn.get(), &StatisticsRecord::spaceshipUnlocked, NotifyController::SPACESHIP,
                   "spaceshipUnlockCost", mpz_class(-1), nullptr},
              Door{expeditionBtn.get(), &StatisticsRecord::expeditionUnlocked, NotifyController::EXPEDITION,
                   "expeditionUnlockCost", kExpeditionThreshold, nullptr},
              Door{bountyMissionBtn.get(), &StatisticsRecord::bountyMissionUnlocked, NotifyController::BOUNTY_MISSION,
                   "bountyMissionUnlockCost", kBountyMissionThreshold, nullptr}};

    using LumEngine::observable::BulkChangeExtension;
    // Held in a member, like the record registration below, so that it lasts as long as the model.
    // Currencies other than Soft and Hard are passed over.
    onCurrencyReg = BulkChangeExtension::registerNewValue<std::int32_t, mpz_class>(
        *profile().currencyMap, [this](std::int32_t type, const mpz_class& balance, const mpz_class&) {
            if (type == static_cast<std::int32_t>(CurrencyType::Soft))
                set("soft_currency", BigIntHelper::toDisplayString(balance));
            else if (type == static_cast<std::int32_t>(CurrencyType::Hard))
                set("hard_currency", BigIntHelper::toDisplayString(balance));
        });
    // Only the id is used from the change; onWorldRecord() fetches the record from the profile
    // itself.
    onWorldRecordReg = BulkChangeExtension::registerNewValue<std::string, RecordPtr<WorldRecord>>(
        *profile().worldRecordSet,
        [this](const std::string& mapID, const RecordPtr<WorldRecord>&, const RecordPtr<WorldRecord>&) {
            onWorldRecord(mapID);
        });
}

// Keeps a planet in step with its record between two calls of refreshWorldStatus(). It shows the
// saved income as it stands and does not bring it up to now; an id that no planet carries changes
// nothing.
void WorldMapUIPanel::onWorldRecord(const std::string& mapID) {
    for (const auto& button : worlds_) {
        if (button->worldID() != mapID) continue;
        const RecordPtr<WorldRecord> record = profile().GetWorldRecord(mapID);
        button->SetUnlockedState(record->unlocked);
        button->SetIdleCash(record->savedIdleCash.toString());
    }
}

void WorldMapUIPanel::UpdateAfterLoad() {
    // Must come before the loop, because the first checkDoor() already compares against this
    // threshold.
    doors_[0].threshold = spaceshipThreshold();
    const mpz_class soft = profile().getCurrencyMoney(CurrencyType::Soft);
    for (Door& door : doors_) {
        // The new registration replaces the one from an earlier load, so a door that was open in
        // the previous save is watched again if the new one has it locked. Capturing the door by
        // reference works because doors_ is a fixed array inside the model. The registration is
        // stored before the direct check below, which may drop it at once for a door already
        // unlocked.
        door.reg = LumEngine::observable::BulkChangeExtension::registerUpdateOnly<std::int32_t, mpz_class>(
            *profile().currencyMap, [this, &door](std::int32_t type, const mpz_class& balance, const mpz_class&) {
                checkDoor(door, type, balance);
            });
        // The doors' thresholds are in Soft, whatever the current world spends.
        checkDoor(door, static_cast<std::int32_t>(CurrencyType::Soft), soft);
    }
    setExpeditionState();
}

// Example with the expedition door: a Soft balance of 179999999999 shows the price and locks it,
// while 180000000000 meets the threshold exactly and opens it. Spending down to 0 afterwards does
// not lock it again, since the saved flag is looked at before the balance.
void WorldMapUIPanel::checkDoor(Door& door, std::int32_t type, const mpz_class& balance) {
    const std::shared_ptr<StatisticsRecord> statistics = profile().statistics->content();
    // Without loaded statistics there is no flag to read or set, so the door keeps its look.
    if (!statistics) return;
    // Tested before the currency type, so that a change of any currency can finish the watch. A
    // door that opens in the branch below keeps its registration until the next update, which
    // lands here and releases it.
    if ((*statistics).*door.flag) {
        door.reg.reset();
        door.button->setCurrentState(lockStatus::unlocked);
        return;
    }
    if (type != static_cast<std::int32_t>(CurrencyType::Soft)) return;
    // A threshold of -1, as an empty room table gives, is met by a balance of 0, so that door
    // opens on the first check.
    if (balance >= door.threshold) {
        (*statistics).*door.flag = true;
        // Runs once per unlock, because the flag set just before sends later checks into the early
        // return.
        NotifyController::instance().ActivateNotifier(door.notifier);
        door.button->setCurrentState(lockStatus::unlocked);
    } else {
        door.button->set(door.costKey, BigIntHelper::toDisplayString(door.threshold));
        door.button->setCurrentState(lockStatus::locked);
    }
}

mpz_class WorldMapUIPanel::spaceshipThreshold() {
    mpz_class lowest(-1);
    // Marks that no price has been seen yet. Comparing with the initial -1 alone would never let a
    // positive price win. With prices 500, 200 and 900, lowest goes 500, 200, 200.
    bool first = true;
    for (const auto& room : SpaceshipInfoManager::instance()->allValues()) {
        if (!room) continue;
        for (const RoomInfo& level : room->list) {
            if (first || level.buildCost < lowest) lowest = level.buildCost;
            first = false;
        }
    }
    return lowest;
}

void WorldMapUIPanel::showPanel() {
    UIPanelElement::showPanel();
    right_side->setEnabled(false);
    setExpeditionState();
    refreshWorldStatus();
}

// The result tells WorldMapState::PhysicalBackButton() whether the press was used up here; only on
// false does it leave the map.
bool WorldMapUIPanel::BackFromCollectPanel() {
    if (!right_side->enabled()) return false;
    right_side->OnCancelBtnClicked();
    return true;
}

void WorldMapUIPanel::refreshWorldStatus() {
    const std::string current = QuarvelController::mapID();
    for (const auto& button : worlds_) {
        // A world without its row stays hidden.
        if (!button->RefreshCost()) continue;
        const std::string& mapID = button->worldID();
        // The current world gets a label instead of an amount, and its saved income is not updated
        // here.
        if (mapID == current) {
            right_side->updateUI(mapID, currentWorldText());
            continue;
        }
        // The update goes before the record is fetched, so that the text below is made from the
        // new amount.
        IdleCashController::instance().UpdateSavedIdleCash(mapID);
        const RecordPtr<WorldRecord> record = profile().GetWorldRecord(mapID);
        const std::string text = record->savedIdleCash.toString();
        button->SetUnlockedState(record->unlocked);
        button->SetIdleCash(text);
        // The collect row gets the same text as the planet; for a locked world there is no row and
        // the call changes nothing.
        right_side->updateUI(mapID, text);
    }
}

// Picks one of three looks from the active expedition's end and can be called at any time. An end
// 90 seconds ahead shows the ongoing look and starts the timer with 90; when the timer runs out,
// its callback comes back here and finds the end reached.
void WorldMapUIPanel::setExpeditionState() {
    std::optional<Platform::DateTime> end;
    if (const auto active = UserProfileController::instance().GetActiveExpedition()) end = active->endTime();
    if (!end) {
        expeditionStateController->setCurrentState(ExpeditionUIState::selectExpedition);
        return;
    }
    const Platform::DateTime now = SynchronizedTime::now();
    // An expedition that ends exactly now counts as ended, so the timer is never started with zero
    // or less.
    if (*end > now) {
        expeditionStateController->setCurrentState(ExpeditionUIState::ongoingExpedition);
        expeditionTimer->start((*end - now).totalSeconds());
    } else {
        expeditionStateController->setCurrentState(ExpeditionUIState::endedExpedition);
    }
}

std::string WorldMapUIPanel::expeditionCountdownFormat(const Platform::TimeSpan& remaining) {
    return countdownFormatWithDays(remaining);
}

// The two requests run one after the other, the second only once the first has succeeded. The
// callbacks capture nothing of the panel, and each of the three ways out takes the wait popup
// down, so a new exit must do so too.
void WorldMapUIPanel::openInvasion() {
    GameForShell& game = GameForShell::instance();
    LoadingPopupUIPanel::instance()->inquire("LoadingLabel_Connecting");
    game.synchronizeServerTime().onComplete([](const auto& synced) {
        if (synced.hasException()) {
            invasionUnreachable();
            return;
        }
        GameForScreens::instance().refreshInvasionData().onComplete([](const auto& refreshed) {
            if (refreshed.hasException()) {
                invasionUnreachable();
                return;
            }
            LoadingPopupUIPanel::instance()->hidePanel();
            DevStateMachine::instance().goToState(TzState::Quarvel_Invasion);
        });
    });
}

}  // namespace Brask::Quarvel
