#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/state/StateControl.h"
#include "framework/ui/timer/CountdownTimer.h"
#include "game/mine/adjusted/AdjustedMonsterRowInfo.h"
#include "game/mine/floor/FloorSubUI.h"
#include "game/shell/binders/BinderElements.h"
#include "platform/DateTime.h"
#include "platform/TimeSpan.h"

namespace Brask::Quarvel {

class FloorController;

// The face of a floor blocked by rock: the background "bg" (the rock, then
// the floor once cleared) and, under "floorState", which step the removal
// is at: `blocked` while the row above is not bought, `canRemove` with the
// soft-currency button "canRemoveBtn", `removeProcess` with the countdown
// "unblockTime", its bar "unblockTimerBar", the hard-currency shortcut
// "speedUpBtn" and the once-per-floor advertisement "watchAdBtn", then
// `unlockFloor` with "unlockFloorBtn", which turns the floor into a locked
// one. The record's `startUnblockTime` holds the removal across restarts:
// the earliest date for none, the latest for finished, else its start.
// From `Quarvel_IdleCashGain` on the buttons follow the balances and the
// countdown the record. Main thread only.
class FloorBlockedUI final : public FloorSubUI, public std::enable_shared_from_this<FloorBlockedUI> {
    struct Token {};

public:
    LUM_NESTED_ENUM(FloorBlockedState, std::int32_t, blocked = 0, canRemove = 1, removeProcess = 2, unlockFloor = 3)

    // The face of floor with its parts mounted, clicks bound and the
    // subscriptions made.
    [[nodiscard]] static std::shared_ptr<FloorBlockedUI> create(FloorController& floor);
    FloorBlockedUI(Token, FloorController& floor);
    ~FloorBlockedUI() override;

    // Every value rewritten for the row in the current world; a countdown of
    // another row or world stops, and one of this row's removal resumes.
    void initialize(const AdjustedMonsterRowInfo& info);
    // Interactable exactly when the floor's advertisement is still unused.
    void UpdateWatchAdBtn(bool watchedVideo);
    // Interactable exactly when newValue pays cost.
    void UpdateRemoveBarrierBtn(const mpz_class& newValue, const mpz_class& cost);
    void UpdateSpeedUpBtn(const mpz_class& newValue, std::int32_t cost);
    // Counts the removal started at t down to its end (the time left may be 0
    // or less); the earliest or latest date leaves no countdown running.
    void StartTimer(Platform::DateTime t);
    // The state from the row above and the removal start held since the set-up.
    void UpdateFloorState();
    // The bar's fill for remainTime seconds left.
    void OnTimerChange(float remainTime);
    // Finishes the shown row's removal: the record's latest date, the floor
    // background, `unlockFloor`. Acts once per removal; nothing once the rock is cleared.
    void TimerUpCallback();
    // Pays soft currency and starts the removal; nothing unless it can start and the balance pays.
    void OnClickRemoveBarrier();
    // Asks for a rewarded advertisement; watched to its end, it finishes the
    // removal of the row and world clicked, if that removal still runs.
    void OnClickWatchAdBtn();
    // Pays hard currency to finish the running removal.
    void OnClickSpeedUpBtn();
    // Clears the rock of a finished removal: the floor becomes a locked floor.
    void OnClickUnlockFloorBtn();

    // The countdown's format: with the day field from a day left.
    [[nodiscard]] static std::string countdownFormat(const Platform::TimeSpan& remaining);
    // The time left of the running countdown; none while none runs.
    [[nodiscard]] std::optional<Platform::TimeSpan> timeLeft() const;

    const std::shared_ptr<LumHost::UI::SpriteElement> bg = LumHost::UI::SpriteElement::create();
    const std::shared_ptr<LumHost::UI::StateControl<FloorBlockedState>> floorBlockedState =
        LumHost::UI::StateControl<FloorBlockedState>::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> removeBarrierBtn = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<WorldSpaceFillableSpriteElement> unblockTimerBar =
        std::make_shared<WorldSpaceFillableSpriteElement>();
    const std::shared_ptr<LumHost::UI::CountdownTimer> unblockFloorTimer = LumHost::UI::CountdownTimer::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> watchAdBtn = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> speedUpBtn = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> unlockFloorBtn = LumHost::UI::ButtonElement::create();

private:
    // Where the removal of a record stands.
    enum class Removal { notStarted, running, finished, cleared };
    // The removal of the row of world, read from its record.
    [[nodiscard]] Removal removalOf(const std::string& mapID, std::int32_t row) const;
    // Whether the face shows the row of world now.
    [[nodiscard]] bool shows(const std::string& mapID, std::int32_t row) const;
    // Finishes the removal of row of world; the face follows when it shows that row.
    void finishRemoval(const std::string& mapID, std::int32_t row);
    void stopTimer();
    void subscribe();

    Platform::DateTime unblockTimeStart = Platform::DateTime::minValue();
    float unblockTimeDuration = 0.0f;
    LumEngine::concurrent::RegistrationPtr onCurrencyUpdateReg;
    LumEngine::concurrent::RegistrationPtr onTimerUpdateReg;
    std::optional<AdjustedMonsterRowInfo> info;
    // The world of the last set-up and its record key.
    std::string mapID_;
    std::string recordKey_;
    // The running countdown's end, and whether its time-up has yet to act
    // (one flag per countdown, shared with its callback).
    std::optional<Platform::DateTime> countdownEnd_;
    std::shared_ptr<bool> armed_ = std::make_shared<bool>(false);
    LumEngine::concurrent::Procedure<> detach_;
};

}  // namespace Brask::Quarvel
