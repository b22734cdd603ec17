#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <gmpxx.h>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/state/StateControl.h"
#include "framework/ui/timer/CountdownTimer.h"
#include "game/profile/records/SpaceShipRoomRecord.h"
#include "game/shell/data/rows/SpaceshipRoomInfo.h"
#include "game/shell/popup/ButtonState.h"
#include "platform/DateTime.h"
#include "platform/TimeSpan.h"

namespace Brask::Quarvel {

// Whether a room shows its construction.
LUM_ENUM(RoomState, std::int32_t, normal = 0, upgrading = 1)
// The room's level view; lv0 is also the build view of a built room.
LUM_ENUM(RoomLevel, std::int32_t, lv0 = 0, lv1 = 1, lv2 = 2, lv3 = 3, lv4 = 4, lv5 = 5)

// One room of the spaceship screen ("SpaceshipRoom" items): its image and
// tap at the root, "state" ("normal" or "upgrading"), the construction
// countdown "buildingTimer" with its fill "currentFill", the skips
// "watchButton" and "payToSkipButton" (its "costText" and "state"), and the
// level view "normal" (its "state" lv0 to lv5, "multiplier", the build
// button "unlock_btn" with "UpgradeCostText", "UpgradeText" and "bg"). The
// room reads its record from the profile at each refresh and follows the
// Soft and Hard balances. Main thread only.
class SpaceshipRoom final : public LumHost::UI::StateControl<RoomState> {
public:
    using Info = std::shared_ptr<const SpaceshipRoomInfo>;
    using ButtonStateControl = LumHost::UI::StateControl<ButtonState>;

    static constexpr const char* buildingTimerLabel = "buildingCountdown";
    static constexpr const char* upgradeCostText = "UpgradeCostText";
    static constexpr const char* upgradeText = "UpgradeText";
    static constexpr const char* multiplierLabel = "multiplier";
    static constexpr const char* hardCurrencyCostText = "costText";
    static constexpr const char* adPlacement = "SpaceShip Room SpeedUp";

    // Unmounted; use create.
    explicit SpaceshipRoom(Info info);
    // The room of a table row with its keys mounted, "upgrading" until its
    // first refresh.
    [[nodiscard]] static std::shared_ptr<SpaceshipRoom> create(Info info);

    // The five updates of a refresh, from the room's record.
    void Refresh();
    // A running construction's countdown from its end; nothing otherwise.
    void UpdateTimer();
    // "upgrading" while building, else "normal", and the room's outlook.
    void UpdateRoomState();
    // The hard-currency skip's look from the Hard balance.
    void UpdatePaySpeedUpBtn();
    // The build price and texts of the level, "MAX" at the top, the buff in
    // percent, then the build button's look.
    void UpdateUpgradeButtonText();
    // The price of skipping the level under construction; none at the top.
    void UpdatePayToSkipCostText();
    // The build button's look from the Soft balance.
    void UpdateUpgradeButtonColor();
    // The image and the level view of the record.
    void SetRoomOutlook(const SpaceShipRoomRecord& record);
    // "room_lv0" while unbuilt or building, else "room_{id}_lv_1".
    [[nodiscard]] static std::string GetMapString(const std::string& roomId, std::int32_t level, bool building);

    // Starts building the next level for its Soft price; nothing while
    // building, at the top level or when Soft is short.
    void UpgradeRoomButton();
    // Toggles a built room between its level view and its build view.
    void RoomButtonClicked();
    // Two hours off the construction for the skip price in Hard; nothing
    // when not building or Hard is short.
    void PayToSkipButtonClicked();
    // Two hours off the construction for a rewarded ad watched to its end.
    void watchAdButtonClicked();
    // The countdown's end: completes the construction once its end has
    // passed, else counts the rest again.
    void OnBuildingTimerUp();
    // The progress fill: the share of the full duration still left.
    void OnBuildingTimerChange(float remainingSeconds);

    const std::string roomId;
    [[nodiscard]] const SpaceshipRoomInfo& info() const noexcept { return *info_; }
    [[nodiscard]] const mpz_class& payToSkipCost() const noexcept { return payToSkipCost_; }
    [[nodiscard]] const mpz_class& payToUpgradeCost() const noexcept { return payToUpgradeCost_; }
    [[nodiscard]] Platform::DateTime buildingEndTime() const noexcept { return buildingEndTime_; }
    [[nodiscard]] Platform::TimeSpan buildingCountdown() const noexcept { return buildingCountdown_; }
    [[nodiscard]] RoomLevel roomLevel() const noexcept { return roomLevelState->currentState(); }
    [[nodiscard]] ButtonState upgradeButtonLook() const noexcept { return upgradeButtonState->currentState(); }
    [[nodiscard]] ButtonState payToSkipButtonLook() const noexcept { return payToSkipButtonState->currentState(); }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::CountdownTimer>& timer() const noexcept { return buildingTimer; }

private:
    void mount(const std::shared_ptr<SpaceshipRoom>& self);
    [[nodiscard]] std::shared_ptr<const SpaceShipRoomRecord> record() const;

    Info info_;
    const std::shared_ptr<LumHost::UI::SpriteElement> roomSprite = LumHost::UI::SpriteElement::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> roomBtn = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<LumHost::UI::SpriteElement> timerFill = LumHost::UI::SpriteElement::create();
    const std::shared_ptr<LumHost::UI::CountdownTimer> buildingTimer = LumHost::UI::CountdownTimer::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> watchBtn = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> costBtn = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> upgradeButton = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<ButtonStateControl> payToSkipButtonState = std::make_shared<ButtonStateControl>();
    const std::shared_ptr<ButtonStateControl> upgradeButtonState = std::make_shared<ButtonStateControl>();
    const std::shared_ptr<LumHost::UI::StateControl<RoomLevel>> roomLevelState =
        std::make_shared<LumHost::UI::StateControl<RoomLevel>>();
    Platform::DateTime buildingEndTime_;
    Platform::TimeSpan buildingCountdown_;
    mpz_class payToSkipCost_ = 0;
    mpz_class payToUpgradeCost_ = 0;
    std::weak_ptr<SpaceshipRoom> self_;
    LumEngine::concurrent::RegistrationPtr onCurrencyUpdateReg;
};

}  // namespace Brask::Quarvel
