/*
 * Drives one room of the spaceship screen by reading its profile record and its table row and
 * writing sprites, texts, button looks and a countdown from them. The record is the truth: a click
 * changes the profile first and the view is then updated from a fresh record. The two cached
 * prices exist so that a balance change can recolour the buttons without looking up the table,
 * which is why the price texts are updated before the looks. create must be used, as mount needs
 * the owning shared_ptr.
 */
#include "game/screens/spaceship/SpaceshipRoom.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "framework/foundation/LumException.h"
#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/host/time/SynchronizedTime.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/profile/UserProfileController.h"
#include "game/screens/spaceship/RoomConstruction.h"
#include "game/shell/ads/RewardedAd.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "game/shell/numbers/CurrencyType.h"
#include "game/shell/time/CountdownFormat.h"

namespace Brask::Quarvel {

namespace {

UserProfileController& profile() { return UserProfileController::instance(); }

std::string localized(const char* key) { return LumEngine::datastructure::LocalizationKey(key).localized(); }

// Keeps the cast within the enum's views when a record holds an odd level: -1 gives lv0, and a
// level above kMaxLevel gives the view of kMaxLevel.
RoomLevel levelView(std::int32_t level) {
    return static_cast<RoomLevel>(std::clamp(level, 0, RoomConstruction::kMaxLevel));
}

ButtonState lookFor(bool affordable) { return affordable ? ButtonState::normal : ButtonState::grey; }

}  // namespace

// Members are initialised in declaration order, and roomId is declared before info_, so info is
// read before it is moved from. Swapping the two declarations would leave roomId empty. The
// conditional lets a null info reach the throw below instead of being dereferenced.
SpaceshipRoom::SpaceshipRoom(Info info) : roomId(info ? info->roomKey : std::string()), info_(std::move(info)) {
    if (!info_) throw LumEngine::ArgumentNullException("info");
}

std::shared_ptr<SpaceshipRoom> SpaceshipRoom::create(Info info) {
    auto room = std::make_shared<SpaceshipRoom>(std::move(info));
    room->mount(room);
    return room;
}

void SpaceshipRoom::mount(const std::shared_ptr<SpaceshipRoom>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    // Held weakly, since a shared_ptr to itself would keep the room alive for ever.
    // watchAdButtonClicked hands it to the ad callback.
    self_ = self;
    // The sub-maps stay mounted for the room's life.
    (void)attachSubMap(self, roomSprite);
    (void)attachSubMap(self, roomBtn);
    (void)attachSubMap(self, buildingTimer, std::string("buildingTimer"));
    (void)attachSubMap(self, timerFill, std::string("currentFill"));
    (void)attachSubMap(self, watchBtn, std::string("watchButton"));
    (void)attachSubMap(self, costBtn, std::string("payToSkipButton"));
    (void)attachSubMap(self, payToSkipButtonState, std::string("payToSkipButton"));
    (void)attachSubMap(self, roomLevelState, std::string("normal"));
    (void)attachSubMap(roomLevelState, upgradeButton, std::string("unlock_btn"));
    (void)attachSubMap(upgradeButton, upgradeButtonState, std::string("bg"));
    // Placeholder look until the first Refresh: both paid buttons are grey and the fill is empty,
    // whatever the balances are.
    setCurrentState(RoomState::upgrading);
    roomLevelState->setCurrentState(RoomLevel::lv0);
    roomLevelState->set(multiplierLabel, std::string("0"));
    payToSkipButtonState->setCurrentState(ButtonState::grey);
    upgradeButtonState->setCurrentState(ButtonState::grey);
    buildingTimer->set(buildingTimerLabel, std::string("Not building"));
    timerFill->setFill(0.0F);

    // The buttons and the countdown belong to the room: their callbacks may hold it by reference.
    roomBtn->setLeftClick([this] { RoomButtonClicked(); });
    upgradeButton->setLeftClick([this] { UpgradeRoomButton(); });
    costBtn->setLeftClick([this] { PayToSkipButtonClicked(); });
    watchBtn->setLeftClick([this] { watchAdButtonClicked(); });
    buildingTimer->setTimerFormatter(&countdownFormatWithDays);
    buildingTimer->setTimeUpCallback([this] { OnBuildingTimerUp(); });
    buildingTimer->setTimeChangeCallback([this](float remaining) { OnBuildingTimerChange(remaining); });
    // Each balance recolours only the button it pays for: Soft the build button, Hard the skip
    // button. The new amount in the arguments is ignored, because the updates ask the profile for
    // it.
    onCurrencyUpdateReg = LumEngine::observable::BulkChangeExtension::registerNewValue<std::int32_t, mpz_class>(
        *profile().currencyMap, [this](std::int32_t type, const mpz_class&, const mpz_class&) {
            if (type == static_cast<std::int32_t>(CurrencyType::Soft)) UpdateUpgradeButtonColor();
            if (type == static_cast<std::int32_t>(CurrencyType::Hard)) UpdatePaySpeedUpBtn();
        });
}

std::shared_ptr<const SpaceShipRoomRecord> SpaceshipRoom::record() const {
    return profile().GetSpaceshipRoomRecord(roomId);
}

// The order matters at the end: UpdatePayToSkipCostText stores payToSkipCost_, which
// UpdatePaySpeedUpBtn then compares with the Hard balance.
void SpaceshipRoom::Refresh() {
    UpdateTimer();
    UpdateRoomState();
    UpdateUpgradeButtonText();
    UpdatePayToSkipCostText();
    UpdatePaySpeedUpBtn();
}

void SpaceshipRoom::UpdateTimer() {
    const auto room = record();
    // With nothing under construction the last end time and countdown values stay as they were.
    if (!room->isBuilding) return;
    buildingEndTime_ = room->endConstructionTime;
    buildingCountdown_ = buildingEndTime_ - SynchronizedTime::now();
    // An end already passed counts as 0 seconds. If it passed 30 seconds ago, buildingCountdown_
    // holds -30 seconds while the timer is started with 0.
    const double seconds = std::max(buildingCountdown_.totalSeconds(), 0.0);
    // The fill starts where the construction stands, before the first tick.
    OnBuildingTimerChange(static_cast<float>(seconds));
    buildingTimer->start(seconds);
}

void SpaceshipRoom::UpdateRoomState() {
    const auto room = record();
    setCurrentState(room->isBuilding ? RoomState::upgrading : RoomState::normal);
    SetRoomOutlook(*room);
}

void SpaceshipRoom::UpdateUpgradeButtonText() {
    const std::int32_t level = record()->level;
    if (const RoomInfo* next = RoomConstruction::entryToBuild(*info_, level)) {
        // Stored as well as shown, because UpdateUpgradeButtonColor compares it with the Soft
        // balance at every later change.
        payToUpgradeCost_ = next->buildCost;
        upgradeButton->set(upgradeCostText, BigIntHelper::toDisplayString(payToUpgradeCost_));
    } else {
        upgradeButton->set(upgradeCostText, std::string("MAX"));
    }
    const RoomInfo* built = RoomConstruction::entryBuilt(*info_, level);
    if (level <= 0 || built == nullptr) {
        upgradeButton->set(upgradeText, localized("Unlock_Room"));
        roomLevelState->set(multiplierLabel, std::string("0"));
    } else {
        upgradeButton->set(upgradeText, localized("Upgrade_Room"));
        // Shows the distance of the effect from 1 in either direction: 1.5 gives "50" and 0.75
        // gives "25". Rounding hides float noise, so 1.2, stored as slightly more, still gives
        // "20".
        const double percent = std::abs(static_cast<double>(built->effectValue) - 1.0) * 100.0;
        roomLevelState->set(multiplierLabel, fmt::format("{}", std::lround(percent)));
    }
    // Comes last, as it needs the price stored above.
    UpdateUpgradeButtonColor();
}

void SpaceshipRoom::UpdatePayToSkipCostText() {
    const RoomInfo* building = RoomConstruction::entryToBuild(*info_, record()->level);
    if (building == nullptr) return;
    payToSkipCost_ = building->skipCost;
    costBtn->set(hardCurrencyCostText, BigIntHelper::toDisplayString(payToSkipCost_));
}

void SpaceshipRoom::UpdateUpgradeButtonColor() {
    upgradeButtonState->setCurrentState(lookFor(profile().getCurrencyMoney(CurrencyType::Soft) >= payToUpgradeCost_));
}

void SpaceshipRoom::UpdatePaySpeedUpBtn() {
    payToSkipButtonState->setCurrentState(lookFor(profile().getCurrencyMoney(CurrencyType::Hard) >= payToSkipCost_));
}

void SpaceshipRoom::SetRoomOutlook(const SpaceShipRoomRecord& room) {
    roomSprite->setSpriteName(GetMapString(roomId, room.level, room.isBuilding));
    // A room under construction shows lv0 whatever level it already has, which keeps the level
    // view in step with the "room_lv0" image.
    roomLevelState->setCurrentState(room.isBuilding ? RoomLevel::lv0 : levelView(room.level));
}

std::string SpaceshipRoom::GetMapString(const std::string& id, std::int32_t level, bool building) {
    if (level == 0 || building) return "room_lv0";
    // The level is not part of the name, so built levels share one image: id "lab" gives
    // "room_lab_lv_1" at level 1 and at level 3.
    return fmt::format("room_{0}_lv_1", id);
}

void SpaceshipRoom::UpgradeRoomButton() {
    const auto room = record();
    const RoomInfo* next = RoomConstruction::entryToBuild(*info_, room->level);
    // The record is read at the click, so a second click after the construction has begun ends
    // here and is not charged.
    if (room->isBuilding || next == nullptr) return;
    // The price of this level, whatever the last refresh showed.
    const mpz_class price = next->buildCost;
    // Rooms are paid in Soft itself, not in the current world's currency.
    if (profile().getCurrencyMoney(CurrencyType::Soft) < price) return;
    const auto duration = Platform::TimeSpan::fromMinutes(next->buildingTimeInMinute);
    profile().SpaceshipRoomInitUpgrade(roomId, SynchronizedTime::now() + duration, duration);
    profile().reduceMoney(CurrencyType::Soft, price);
    // Both updates read the record anew, so they follow SpaceshipRoomInitUpgrade; before it,
    // UpdateTimer would find nothing building and return. The change to "upgrading" is left to
    // Refresh, which the panel calls when a room's record changes.
    UpdatePayToSkipCostText();
    UpdateTimer();
}

void SpaceshipRoom::RoomButtonClicked() {
    const auto room = record();
    if (room->isBuilding) return;
    // The view itself remembers the toggle. A room at level 1 goes from lv1 to lv0 with prices and
    // looks brought up to date first, and the next tap brings lv1 back through SetRoomOutlook. An
    // unbuilt room is already at lv0 and stays there.
    if (roomLevelState->currentState() != RoomLevel::lv0) {
        UpdateUpgradeButtonText();
        UpdatePaySpeedUpBtn();
        roomLevelState->setCurrentState(RoomLevel::lv0);
    } else if (room->level > 0) {
        SetRoomOutlook(*room);
    }
}

void SpaceshipRoom::PayToSkipButtonClicked() {
    const auto room = record();
    const RoomInfo* building = RoomConstruction::entryToBuild(*info_, room->level);
    if (!room->isBuilding || building == nullptr) return;
    // Its end has passed: the construction only waits for its completion, which costs nothing.
    if (room->endConstructionTime <= SynchronizedTime::now()) {
        OnBuildingTimerUp();
        return;
    }
    // Copied before the skip, so the charge is for the level under construction at the click.
    const mpz_class price = building->skipCost;
    if (profile().getCurrencyMoney(CurrencyType::Hard) < price) return;
    RoomConstruction::skip(roomId);
    profile().reduceMoney(CurrencyType::Hard, price);
    // If the skip finished the construction, UpdateTimer returns early and UpdateRoomState
    // switches to "normal". Otherwise the countdown restarts from the end now in the record.
    UpdateTimer();
    UpdateRoomState();
}

void SpaceshipRoom::watchAdButtonClicked() {
    // The callback holds a weak pointer because the ad may outlast the room. Capturing this could
    // leave it with a dangling pointer.
    showRewardedAd(adPlacement, [weak = self_] {
        const auto room = weak.lock();
        // The construction may have ended while the ad played.
        if (!room || !RoomConstruction::skip(room->roomId)) return;
        room->UpdateTimer();
        room->UpdateRoomState();
    });
}

void SpaceshipRoom::OnBuildingTimerUp() {
    // Every view of the countdown reports its end: the record decides.
    if (RoomConstruction::complete(*info_)) return;
    // A countdown that ran ahead of the clock counts the rest.
    if (record()->isBuilding) UpdateTimer();
}

void SpaceshipRoom::OnBuildingTimerChange(float remainingSeconds) {
    const double total = record()->buildingRquiredDuration.totalSeconds();
    // A record without a duration gives an empty fill instead of a division by zero. With 7200
    // seconds in total and 1800 left, the share is 0.25; the clamp below covers a remainder longer
    // than the total.
    const double share = total > 0.0 ? static_cast<double>(remainingSeconds) / total : 0.0;
    timerFill->setFill(static_cast<float>(std::clamp(share, 0.0, 1.0)));
}

}  // namespace Brask::Quarvel
