/*
 * Turns a region's record into the numbers, bar, countdown and models of the detail view.
 * SetupPanel picks the region, has its damage dealt, draws it through SetUp and then follows the
 * record map, whose updates for that region run SetUp again. Between updates the countdown calls
 * OnProgressTimerChange, which lowers currentMonsterCount_ from the starting values SetUp stored.
 * showKilled draws from currentMonsterCount_, so that field must be set before the call.
 * OnProgressTimerUp draws the finished state.
 */
#include "game/modes/invasion/InvasionRegionUI.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/observable/BulkChangeExtension.h"
#include "game/modes/invasion/InvasionController.h"
#include "game/modes/invasion/InvasionInfo.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/inventory/TowerItem.h"
#include "game/shell/data/InfoUtil.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/numbers/BigIntHelper.h"

namespace Brask::Quarvel {
namespace {

using LumHost::UI::BinderProperty;

InvasionController& controller() { return InvasionController::instance(); }

[[nodiscard]] std::string localized(const std::string& key) {
    return LumEngine::datastructure::LocalizationKey(key).localized();
}

// A tower that is gone or has no row yields no model name; SetUp still gives it a place in the
// list.
[[nodiscard]] std::string towerModelOf(const TowerItemPtr& tower) {
    TowerInfoManager::Row row;
    if (!tower || !TowerInfoManager::instance()->tryGetValue(tower->id, row) || !row) return {};
    return row->uiModelName;
}

// Killed over the starting count, for the bar; full for a region without monsters.
[[nodiscard]] float killedShare(const mpz_class& killed, const mpz_class& count) {
    if (sgn(count) == 0) return 1.0f;
    return BigIntFloat::DivideToFloat01(BigIntFloat(killed), BigIntFloat(count));
}

// The token amount of a reward command "currency(InvasionToken,5)"; 0 when it does not read.
[[nodiscard]] std::int32_t rewardAmount(const std::string& command) {
    std::vector<std::string> arguments;
    (void)InfoUtil::parseCommand(command, arguments);
    // The amount is the second argument, so the example above gives 5. The parse result can be
    // ignored because the argument count is checked here.
    if (arguments.size() < 2) return 0;
    return InfoUtil::parseWholeNumber(arguments[1]).value_or(0);
}

}  // namespace

// Turns the table's exception for an unknown index into null, which callers must test for.
const InvasionRegionInfo* InvasionRegionUI::regionRow(std::int32_t index) {
    try {
        return &InvasionRegionInfoManager::instance().get(index);
    } catch (const LumEngine::KeyNotFoundException&) {
        return nullptr;
    }
}

// The tests run from the longest span down, and the first match wins: 26 hours gives DdHh, 90
// minutes HhMm and 45 seconds Ss.
std::string InvasionRegionUI::countdownFormat(const Platform::TimeSpan& remaining) {
    if (remaining.totalDays() > kLongestCountdownDays) return "Dd";
    if (remaining.days() >= 1) return "DdHh";
    if (remaining.totalHours() >= 1.0) return "HhMm";
    if (remaining.totalMinutes() >= 1.0) return "MmSs";
    return "Ss";
}

bool InvasionRegionUI::invaded() const { return controller().regionRecordMap()->containsKey(currentRegionIndex_); }

// Returns a copy, so a record read before a damage step does not show that step's result.
RegionRecord InvasionRegionUI::shownRecord() const {
    RegionRecord record(currentRegionIndex_);
    (void)controller().regionRecordMap()->tryGetValue(currentRegionIndex_, record);
    return record;
}

void InvasionRegionUI::SetupPanel(std::int32_t regionIndex) {
    // Stops following first; otherwise the damage dealt below could run SetUp through the old
    // subscription as well as through the direct call.
    onRegionRecordUpdated.reset();
    currentRegionIndex_ = regionIndex;
    const bool isInvaded = invaded();
    fightBtn_->set(BinderProperty::interactableProperty, isInvaded);
    // Hidden until the region proves to be invaded and not yet cleared.
    reward_->setEnabled(false);
    const InvasionRegionInfo* row = regionRow(regionIndex);
    set(regionNameLabel, row ? row->regionName.localized() : std::string());

    if (isInvaded) {
        // Must come before the record is read, so that the numbers drawn include the damage up to
        // now.
        controller().DealMonsterDamage(regionIndex);
        const RegionRecord record = shownRecord();
        SetUp(record);
        showKilled(record);
        const InvasionMultiplierInfo& wave = InvasionMultiplierInfoManager::instance().get(controller().invasionRecord().score - 1);
        monsterModel_->setModel(wave.monsterModel);
        monsterModel_->playAnimation("idle", true);
        // Runs after the idle animation is started, because OnProgressTimerUp switches the monster
        // to its dead one.
        if (record.cleared) {
            OnProgressTimerUp();
        } else {
            const std::string& command =
                record.regionState() == RegionState::SmallInvasion ? wave.normalReward : wave.heavyReward;
            // A command worth 5 tokens shows 10 when the multiplier is 2.
            reward_->set(rewardLabel, rewardAmount(command) * controller().GetRewardMultiplier());
            reward_->setEnabled(true);
        }
    } else {
        for (const char* label : {totalDpsLabel, monsterKillPerHourLabel, monsterKilledLabel, monsterHealthLabel,
                                  monsterCountLabel})
            set(label, std::string("0"));
        set(defendersCountLabel, 0);
        progressFill_->setFill(1.0f);
        currentMonsterCount_ = 0;
        progressTimer_->pause();
        // The countdown stays visible though paused, because its label carries the message that
        // there is no invasion.
        progressTimer_->setEnabled(true);
        progressTimer_->set(progressTimerLabel, localized("InvasionUI_RegionDetail_NoInvasion"));
    }

    using namespace LumEngine::observable;
    // The view owns the registration, so a strong pointer in the callback would let the view keep
    // itself alive.
    const std::weak_ptr<InvasionRegionUI> weak = self_;
    onRegionRecordUpdated = BulkChangeExtension::register_(
        *controller().regionRecordMap(), AddedProcedure<std::int32_t, RegionRecord>([](std::int32_t, const RegionRecord&) {}),
        RemovedProcedure<std::int32_t, RegionRecord>([](std::int32_t, const RegionRecord&) {}),
        UpdatedProcedure<std::int32_t, RegionRecord>(
            [weak](std::int32_t index, const RegionRecord& record, const RegionRecord&) {
                const auto view = weak.lock();
                // The map holds the records of other regions too, and their updates must not be
                // drawn here.
                if (view && index == view->currentRegionIndex_) view->SetUp(record);
            }));
}

void InvasionRegionUI::SetUp(const RegionRecord& record) {
    // Stops the previous countdown before its starting values are replaced.
    progressTimer_->pause();
    set(totalDpsLabel, record.totalDps.toString());
    set(defendersCountLabel, static_cast<std::int32_t>(record.towerList.size()));
    set(monsterKillPerHourLabel, record.MonsterKilledPerHour().toString());
    set(monsterCountLabel, BigIntHelper::toDisplayString(record.monsterCount));
    set(monsterHealthLabel, BigIntHelper::toDisplayString(record.monsterHp));

    // A monster without hit points leaves none alive rather than dividing by zero.
    currentMonsterCount_ = sgn(record.monsterHp) == 0 ? mpz_class(0) : mpz_class(record.currentTotalMonsterHp / record.monsterHp);
    // The estimate between updates counts down from this value, so it is taken anew with each
    // record.
    initialMonsterCount_ = BigIntFloat(currentMonsterCount_);

    // Without damage, or once cleared, there is nothing to count down to and the timer is hidden.
    const bool counting = record.totalDps > BigIntFloat::Zero() && !record.cleared;
    progressTimer_->setEnabled(counting);
    if (counting) {
        const Platform::TimeSpan left = record.timeUntilWin();
        if (left.totalDays() <= kLongestCountdownDays) {
            progressTimer_->set(progressTimerLabel, std::string());
            // Stored before the start, since OnProgressTimerChange divides by it. A time already
            // used up goes straight to the finished state.
            totalTimerSeconds_ = left.totalSeconds();
            if (totalTimerSeconds_ <= 0.0) {
                OnProgressTimerUp();
            } else {
                progressTimer_->start(totalTimerSeconds_);
            }
        } else {
            progressTimer_->set(progressTimerLabel, localized("InvasionUI_RegionDetail_InsufficientForce"));
        }
    }

    std::vector<std::shared_ptr<UISkelModelElement>> models;
    for (const Platform::Guid& id : record.towerList) {
        auto model = UISkelModelElement::create();
        model->setModel(towerModelOf(InventoryController::instance().getTowerItem(id)));
        model->playAnimation("idle", true);
        models.push_back(std::move(model));
    }
    // The old models are cleared while the list still holds them; after setSequence the loop would
    // reach only the new ones.
    towerModelSeq_->forEach([](const auto& model) { model->clearModel(); });
    towerModelSeq_->setSequence(models);
    showKilled(record);
}

void InvasionRegionUI::showKilled(const RegionRecord& record) {
    const mpz_class killed = record.monsterCount - currentMonsterCount_;
    set(monsterKilledLabel, BigIntHelper::toDisplayString(killed));
    progressFill_->setFill(killedShare(killed, record.monsterCount));
}

void InvasionRegionUI::OnProgressTimerChange(float remainingSeconds) {
    const RegionRecord record = shownRecord();
    // The region can be cleared while the countdown still runs; the record then wins over the
    // estimate.
    if (record.cleared) {
        progressTimer_->pause();
        OnProgressTimerUp();
        return;
    }
    // Without a positive length there is no fraction to work out.
    if (totalTimerSeconds_ <= 0.0) return;
    // With 100 seconds in total and 75 left the fraction is 0.25, so of 40 monsters alive at the
    // start 10 are taken as gone and 30 remain. If the record counts 50 in all, the bar shows 20
    // killed.
    const BigIntFloat fraction((totalTimerSeconds_ - static_cast<double>(remainingSeconds)) / totalTimerSeconds_);
    const mpz_class initial = static_cast<mpz_class>(initialMonsterCount_);
    const mpz_class gone = static_cast<mpz_class>(initialMonsterCount_ * fraction);
    // Keeps rounding or a late tick from taking the count below zero.
    currentMonsterCount_ = std::max(mpz_class(initial - gone), mpz_class(0));
    showKilled(record);
}

void InvasionRegionUI::OnProgressTimerUp() {
    progressTimer_->setEnabled(false);
    monsterModel_->playAnimation("dead", false);
    set(monsterKilledLabel, BigIntHelper::toDisplayString(shownRecord().monsterCount));
    progressFill_->setFill(1.0f);
}

}  // namespace Brask::Quarvel
