/*
 * Shows a daily-reward track as a row of day elements and carries out the claim of the day that is
 * due. Opening it for a claim builds the days from the game table, sets their states from the
 * controller's record and then watches that record, so a claim made here comes back through the
 * watcher and redraws the days. The look-only opening builds the same days but drops the watcher
 * and switches off the claim. Day pictures and granted rewards are both read from the same command
 * string in the table row. The countdown to midnight triggers a refresh, which can make the next
 * day claimable while the popup is open.
 */
#include "game/services/dailyreward/DailyRewardPopupUIPanel.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/host/time/SynchronizedTime.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/profile/boost/BoostInfo.h"
#include "game/profile/inventory/CurrencyByName.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/options/ConfirmRatingPopupUIPanel.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/services/dailyreward/DailyRewardController.h"
#include "game/shell/data/InfoUtil.h"
#include "game/shell/popup/PanelSingleton.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

namespace {

using LumHost::UI::ActiveInactiveState;

constexpr const char* kRewardText = "text";
constexpr std::int32_t kLastHardCurrencyPicture = 5;

// A day's reward command read back; none for a command that names no reward kind.
struct DayReward {
    IAPRewardType type{};
    std::vector<std::string> arguments;
};

// Turns the parser's exception into an empty result, so one bad table row costs a picture or a
// reward but does not stop the popup from being built.
std::optional<DayReward> readCommand(const std::string& command) {
    DayReward reward;
    try {
        reward.type = InfoUtil::parseCommand<IAPRewardType>(command, reward.arguments);
    } catch (const LumEngine::LumException&) {
        return std::nullopt;
    }
    return reward;
}

// Commands may carry fewer arguments than a reward kind expects; a missing one reads as an empty
// string instead of running past the end of the vector.
std::string argument(const DayReward& reward, std::size_t i) {
    return i < reward.arguments.size() ? reward.arguments[i] : std::string();
}

struct DayPicture {
    std::string sprite;
    std::string text;
};

DayPicture pictureOf(const std::string& command) {
    const std::optional<DayReward> reward = readCommand(command);
    // An unreadable command is mapped to none and ends in the default case, so the cases that
    // dereference the reward run only when there is one.
    const IAPRewardType type = reward ? reward->type : IAPRewardType::none;
    switch (type) {
        case IAPRewardType::hardcurrency: {
            const std::int32_t amount = InfoUtil::parseWholeNumber(argument(*reward, 1)).value_or(0);
            // One picture per step of ten, held within 0 to 5: an amount of 35 gives 35 / 10 - 1 =
            // 2, 5 gives -1 and is raised to 0, and 100 gives 9 and is lowered to 5. An amount
            // that is missing or not a whole number counts as 0 and also shows picture 0.
            return {"super_cash_" + std::to_string(std::clamp(amount / 10 - 1, 0, kLastHardCurrencyPicture)), {}};
        }
        case IAPRewardType::boost: {
            const std::int32_t multiplier = BoostInfoManager::getMultiplier(argument(*reward, 0));
            return {BoostInfoManager::getSpriteName(multiplier), "x" + std::to_string(multiplier)};
        }
        case IAPRewardType::instantcash: {
            const std::optional<InstantCashInfo> cash = InstantCashInfoManager::get(argument(*reward, 0));
            return {InstantCashInfoManager::getSpriteName(), cash ? cash->instantCashDurationDisplay : std::string()};
        }
        case IAPRewardType::chest: return {argument(*reward, 0), {}};
        case IAPRewardType::currency:
            // The gacha ticket is the one currency with a picture here; another currency is logged
            // and shown as "daily_none".
            if (currencyByName(argument(*reward, 0)) == CurrencyType::GachaTicket) return {"gachaTicketCurrency", {}};
            Platform::Debug::logError("Daily Reward Currency Type Not Supported");
            return {"daily_none", {}};
        default: Platform::Debug::logError("Daily Reward Type Not Supported"); return {"daily_none", {}};
    }
}

// The claimed day's reward through the one reward road; a day it cannot
// grant still counts as claimed.
void grant(const DailyRewardItemInfo& day) {
    const std::optional<DayReward> reward = readCommand(day.reward);
    // The second argument must be a whole number for every reward kind, even one whose picture
    // does not use it; without it nothing is dispatched.
    const std::optional<std::int32_t> amount = reward ? InfoUtil::parseWholeNumber(argument(*reward, 1)) : std::nullopt;
    if (!reward || !amount) {
        Platform::Debug::logError("Daily reward day " + std::to_string(day.day) + " is no reward: " + day.reward);
        return;
    }
    // A refused reward is logged and swallowed so that control returns to the caller, which then
    // records the claim. An exception of another family would pass through and skip that step.
    try {
        (void)InventoryController::instance().dispatchReward(reward->type, argument(*reward, 0), *amount, true);
    } catch (const LumEngine::LumException& refused) {
        Platform::Debug::logError("Daily reward day " + std::to_string(day.day) + " grants nothing: " + refused.what());
    }
}

// Hands back a copy of the row, so callers can go on using it without holding the table's pointer.
// A missing row and a null row both give an empty result.
std::optional<DailyRewardInfo> trackRow(DailyRewardType type) {
    DailyRewardInfoManager::Row row;
    if (!DailyRewardInfoManager::instance()->tryGetValue(type, row) || !row) return std::nullopt;
    return *row;
}

}  // namespace

// Sets the day up as normal; the popup gives it its real state afterwards. The sub-elements are
// not attached here because attaching needs the shared pointer to the day, which does not exist
// until construction is over, so days should be made through create().
DailyRewardItemUI::DailyRewardItemUI(const DailyRewardItemInfo& row, DailyRewardType type) : row_(row) {
    setCurrentState(DailyItemState::normal);
    frame_->setCurrentState(type);
    const DayPicture picture = pictureOf(row.reward);
    rewardSprite_->setSpriteName(picture.sprite);
    rewardSprite_->set(kRewardText, picture.text);
    set("dateLabel", std::to_string(row.day));
    // The label takes the amount as raw text, so it shows even an amount that would not parse as a
    // number; an unreadable command leaves it empty.
    const std::optional<DayReward> reward = readCommand(row.reward);
    set("rewardLabel", reward ? argument(*reward, 1) : std::string());
}

std::shared_ptr<DailyRewardItemUI> DailyRewardItemUI::create(const DailyRewardItemInfo& row, DailyRewardType type) {
    auto day = std::make_shared<DailyRewardItemUI>(row, type);
    using LumEngine::observable::Observable::attachSubMap;
    // The sub-maps live as long as the day.
    (void)attachSubMap(day, day->rewardSprite_, std::string("reward"));
    (void)attachSubMap(day, day->frame_, std::string("frame"));
    return day;
}

std::string DailyRewardItemUI::spriteOf(const std::string& rewardCommand) { return pictureOf(rewardCommand).sprite; }

const std::shared_ptr<DailyRewardPopupUIPanel>& DailyRewardPopupUIPanel::instance() {
    return PanelSingleton<DailyRewardPopupUIPanel>::get();
}

void DailyRewardPopupUIPanel::resetForTests() { PanelSingleton<DailyRewardPopupUIPanel>::reset(); }

std::string DailyRewardPopupUIPanel::timerFormat(const Platform::TimeSpan& remaining) {
    // Whole units decide, with the boundary going to the longer form: exactly 60 minutes still
    // shows hours, 59 minutes 59 seconds shows minutes and seconds.
    if (remaining.totalHours() >= 1.0) return "HhMmSs";
    if (remaining.totalMinutes() >= 1.0) return "MmSs";
    return "Ss";
}

void DailyRewardPopupUIPanel::mount(const std::shared_ptr<DailyRewardPopupUIPanel>& self) {
    // Has to be set before inquire() runs, since the record listener reaches the popup through
    // this pointer and does nothing when it is empty.
    self_ = self;
    using LumEngine::observable::Observable::attachSubMap;
    // The sub-maps stay mounted for the program's life.
    (void)attachSubMap(self, uiState_, std::string("uiState"));
    (void)attachSubMap(uiState_, titleBg_, std::string("title_bg"));
    (void)attachSubMap(uiState_, items_, std::string("ItemContent"));
    (void)attachSubMap(uiState_, cancel_, std::string("cancel"));
    (void)attachSubMap(uiState_, collect_, std::string("collect"));
    (void)attachSubMap(collect_, collectButton_, std::string("active"));
    (void)attachSubMap(uiState_, countdown_, std::string("countdownText"));
    uiState_->setCurrentState(ActiveInactiveState::active);
    titleBg_->setCurrentState(DailyRewardType::StandardDailyReward);
    collect_->setCurrentState(ActiveInactiveState::inactive);
    // The callbacks are stored in elements that the popup owns, so a strong pointer in them would
    // form a cycle and keep the popup alive for good.
    const std::weak_ptr<DailyRewardPopupUIPanel> weak = self;
    cancel_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->cleanUpAndHide();
    });
    collectButton_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->OnCollectBtnPressed();
    });
    countdown_->setTimerFormatter(&DailyRewardPopupUIPanel::timerFormat);
    countdown_->setTimeUpCallback([weak] {
        if (const auto popup = weak.lock()) popup->RefreshDailyRewardList();
    });
}

void DailyRewardPopupUIPanel::buildDays(DailyRewardType type) {
    std::vector<std::shared_ptr<DailyRewardItemUI>> days;
    if (const std::optional<DailyRewardInfo> row = trackRow(type)) {
        for (const DailyRewardItemInfo& day : row->list) days.push_back(DailyRewardItemUI::create(day, type));
    } else {
        // A track without a row still gets an empty sequence below, which clears the days of the
        // track shown before.
        Platform::Debug::logError("No daily-reward days for " + LumEngine::enumName(type));
    }
    items_->setSequence(days);
}

void DailyRewardPopupUIPanel::inquire(DailyRewardType type) {
    // The order matters: the refresh reads type_ and sets states on the day elements, so both must
    // be in place before it.
    type_ = type;
    uiState_->setCurrentState(ActiveInactiveState::active);
    titleBg_->setCurrentState(type);
    buildDays(type);
    RefreshDailyRewardList();
    const std::weak_ptr<DailyRewardPopupUIPanel> weak = self_;
    // Watching starts after the refresh, which may itself store a restarted record. Assigning the
    // registration also lets go of the one for a track shown earlier.
    recordReg_ = DailyRewardController::instance().watchRecord(type, [weak](const DailyRewardRecord& record) {
        const auto popup = weak.lock();
        if (!popup) return;
        const bool claimPossible = SynchronizedTime::startOfDay() > record.lastTimeStamp.date();
        popup->setDayStates(record.lastRewardIndex, claimPossible);
        popup->UpdateState(claimPossible);
    });
    showPanel();
}

void DailyRewardPopupUIPanel::preview(DailyRewardType type) {
    type_ = type;
    // Without this, a change to a record watched earlier would put claim states on the previewed
    // days. No refresh follows, so the days keep the normal state they were built with.
    recordReg_.reset();
    uiState_->setCurrentState(ActiveInactiveState::inactive);
    titleBg_->setCurrentState(type);
    buildDays(type);
    showPanel();
}

void DailyRewardPopupUIPanel::RefreshDailyRewardList() {
    DailyRewardController& controller = DailyRewardController::instance();
    // A successful restart leaves the index at 0 with the claim still due, so the first day is
    // current and the record need not be read again.
    if (controller.TryResetDailyRewardIndex(type_)) {
        setDayStates(0, true);
        UpdateState(true);
        return;
    }
    // A track without a record counts as 0 days claimed, and the availability check is false for
    // it, so its days all show as normal.
    const std::int32_t claimed = controller.record(type_).value_or(DailyRewardRecord{}).lastRewardIndex;
    const bool claimPossible = controller.IsDailyRewardAvailable(type_);
    setDayStates(claimed, claimPossible);
    UpdateState(claimPossible);
}

void DailyRewardPopupUIPanel::setDayStates(std::int32_t claimed, bool claimPossible) {
    items_->forEachIdx([claimed, claimPossible](std::int32_t i, const std::shared_ptr<DailyRewardItemUI>& day) {
        // With 3 days claimed, indexes 0 to 2 are claimed and index 3 is current if a claim is
        // due, otherwise normal; later days are normal. A finished track has no index equal to the
        // count, so no day is current.
        if (i < claimed) {
            day->setCurrentState(DailyItemState::claimed);
        } else {
            day->setCurrentState(i == claimed && claimPossible ? DailyItemState::current : DailyItemState::normal);
        }
    });
}

void DailyRewardPopupUIPanel::UpdateState(bool claimPossible) {
    collect_->setCurrentState(claimPossible ? ActiveInactiveState::active : ActiveInactiveState::inactive);
    countdown_->setEnabled(!claimPossible);
    // The countdown is started whether or not a claim is possible; only its enabled flag differs.
    // At 21:30 it gets 9000 seconds.
    const Platform::DateTime nextMidnight = SynchronizedTime::now().date() + Platform::TimeSpan::fromDays(1);
    countdown_->start(SynchronizedTime::timeUntil(nextMidnight).totalSeconds());
}

void DailyRewardPopupUIPanel::OnCollectBtnPressed() {
    // The look-only view claims nothing.
    if (uiState_->currentState() != ActiveInactiveState::active) return;
    DailyRewardController& controller = DailyRewardController::instance();
    // Checked again at the press, because the button's state dates from the last refresh or record
    // change.
    if (!controller.IsDailyRewardAvailable(type_)) return;
    // A track finished on an earlier day starts again before its claim.
    (void)controller.TryResetDailyRewardIndex(type_);
    // The availability check above guarantees a record, and a restart keeps it, so the dereference
    // is valid. The index is read after the restart, so a finished track pays out its first day
    // again.
    const std::int32_t index = controller.record(type_)->lastRewardIndex;
    const std::optional<DailyRewardInfo> track = trackRow(type_);
    // Leaving here happens before the claim, so the record is unchanged and the day stays due.
    if (!track || index < 0 || index >= static_cast<std::int32_t>(track->list.size())) {
        Platform::Debug::logError("No daily reward day " + std::to_string(index + 1) + " on the track " +
                                  LumEngine::enumName(type_) + ": nothing claimed");
        return;
    }
    grant(track->list[static_cast<std::size_t>(index)]);
    // Storing the claim notifies the watcher, which marks the day as claimed and turns the collect
    // button off. The index is now one higher, so the code below uses the value read earlier.
    controller.ClaimDailyReward(type_);
    const std::int32_t claimedDay = index + 1;
    ConfirmReceiveInventoryPopupUIPanel::instance()->ShowQueue().onComplete(
        [claimedDay](const LumEngine::concurrent::Validation<bool>&) {
            // The rating popup waits until the received-reward queue completes, whatever its
            // result, and is skipped for day 1, including the first day of a restarted track.
            if (claimedDay > 1) ConfirmRatingPopupUIPanel::instance()->inquire();
        });
}

void DailyRewardPopupUIPanel::cleanUp() {
    countdown_->pause();
    // Dropping the registration stops redraws of a closed popup; the next inquire() makes a new
    // one and starts the countdown again.
    recordReg_.reset();
}

}  // namespace Brask::Quarvel
