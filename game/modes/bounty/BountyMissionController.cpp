/*
 * Keeps the mission offer and the ticket rules. An offered mission is a record of a difficulty and
 * an index into that difficulty's row; roll makes such records and missionOf turns them back into
 * missions. Tickets are not counted here: they are a daily limit of the profile, and a time stamp
 * in the statistics record tells how much refill time has passed. Saving writes the records as
 * they are, and loading checks them against the present rows before taking them.
 */
#include "game/modes/bounty/BountyMissionController.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/LumException.h"
#include "framework/host/time/SynchronizedTime.h"
#include "framework/observable/CVRange.h"
#include "game/mine/MineRandom.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "game/screens/GameForScreens.h"
#include "game/shell/LazySingleton.h"
#include "game/shell/data/rows/TowerLevelInfo.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

namespace {

constexpr double kSecondsPerTicket = BountyMissionController::GiveBountyTicketInMin * 60.0;
constexpr std::int32_t kStrengthTowers = 5;

UserProfileController& profile() { return UserProfileController::instance(); }

// The refill stamp lives in the statistics record, changed in place.
Platform::DateTime& refillStamp() { return profile().statistics->content()->lastRewardBountyTicketTimeStamp; }

// Null when the difficulty has no row, so callers must test the result before reading it.
BountyMissionInfoManager::Row difficultyRow(BountyMissionDifficulty difficulty) {
    BountyMissionInfoManager::Row row;
    if (!BountyMissionInfoManager::instance()->tryGetValue(difficulty, row)) return nullptr;
    return row;
}

}  // namespace

BountyMissionController& BountyMissionController::instance() {
    return *LazySingleton<BountyMissionController>::get([] { return std::make_unique<BountyMissionController>(); });
}

void BountyMissionController::resetForTests() { LazySingleton<BountyMissionController>::reset(); }

BountyMissionController::BountyMissionController()
    : next_([](std::int32_t n) {
          // The result is used as an index into a list of n missions, so it must lie in 0 to n - 1
          // and n must be above zero. roll turns away empty lists before it calls this.
          return static_cast<std::int32_t>(MineRandom::instance().index(static_cast<std::uint32_t>(n)));
      }) {}

// A missing row and an empty list are both logged and give nullopt, so that the callers that fill
// the list can go on with the other difficulties.
std::optional<BountyMissionRecord> BountyMissionController::roll(BountyMissionDifficulty difficulty) {
    const BountyMissionInfoManager::Row row = difficultyRow(difficulty);
    if (!row || row->list.empty()) {
        Platform::Debug::logError(
            fmt::format("No bounty mission of difficulty {0} to offer", LumEngine::enumName(difficulty)));
        return std::nullopt;
    }
    return BountyMissionRecord{difficulty, next_(static_cast<std::int32_t>(row->list.size()))};
}

BountyMissionRecord BountyMissionController::RollNewBountyMission(BountyMissionDifficulty difficulty) {
    const BountyMissionInfoManager::Row row = difficultyRow(difficulty);
    if (!row)
        throw LumEngine::KeyNotFoundException("No bounty mission row of difficulty " + LumEngine::enumName(difficulty));
    if (row->list.empty())
        throw LumEngine::InvalidOperationException("No bounty mission of difficulty " +
                                                   LumEngine::enumName(difficulty));
    // roll gives nullopt in just the two cases thrown for above, so the optional holds a record
    // here. A new reason for roll to fail would need its own check in this method.
    return *roll(difficulty);
}

void BountyMissionController::initBountyMissionList() {
    records_->clear();
    for (const auto& row : BountyMissionInfoManager::instance()->allValues()) {
        // A difficulty that cannot be rolled gets no place in the list, which may then be shorter
        // than the table.
        if (const auto record = roll(row->difficulty)) records_->add(*record);
    }
}

void BountyMissionController::refreshBountyMissionList() {
    for (std::int32_t i = 0; i < records_->count(); ++i) {
        // Each place keeps its difficulty, and a roll that fails leaves the old record standing.
        // The draw does not exclude the present index, so a refresh can bring the same mission
        // again.
        if (const auto record = roll(records_->get(i).difficulty)) records_->update(i, *record);
    }
}

void BountyMissionController::RequestRefreshBountyMission() {
    // The refreshes without an ad are used up first; the ad popup is asked for once none is left.
    if (profile().isDailyLimitAvailable(DailyLimitType::BountyMission_resetList)) {
        profile().useDailyLimit(DailyLimitType::BountyMission_resetList);
        refreshBountyMissionList();
        return;
    }
    GameForScreens::instance()
        .requestAdPopup(DailyLimitType::BountyMission_resetListAds)
        .onSuccess([](const bool& watched) {
            // The day's refresh ads may have run out while the ad played.
            if (!watched || !profile().isDailyLimitAvailable(DailyLimitType::BountyMission_resetListAds)) return;
            // Charged after the ad was watched, so a declined ad costs nothing of the day's limit.
            profile().useDailyLimit(DailyLimitType::BountyMission_resetListAds);
            BountyMissionController::instance().refreshBountyMissionList();
        });
}

// The number of tickets is what remains of a daily limit. Spending one is therefore useDailyLimit,
// and gaining one is addDailyLimit.
std::int32_t BountyMissionController::tickets() const {
    return profile().getDailyLimitRemaining(DailyLimitType::BountyMission_tickets);
}

std::int32_t BountyMissionController::maxTickets() const {
    return profile().GetBuffedDailyLimit(DailyLimitType::BountyMission_tickets);
}

bool BountyMissionController::ticketsFull() const {
    return profile().isDailyLimitMaxed(DailyLimitType::BountyMission_tickets);
}

void BountyMissionController::CalculateCountDownReward() {
    Platform::DateTime& stamp = refillStamp();
    const Platform::DateTime now = SynchronizedTime::now();
    // minValue means no stamp has been set yet. While the tickets are full the stamp is moved
    // along to now, so that full time is not saved up for later tickets.
    if (stamp == Platform::DateTime::minValue() || ticketsFull()) {
        stamp = now;
        return;
    }
    const Platform::TimeSpan elapsed = now - stamp;
    // A clock that stands still or has gone back gives no tickets and leaves the stamp as it is.
    if (elapsed.ticks() <= 0) return;
    // Counts whole refill intervals. If GiveBountyTicketInMin were 60 and 150 minutes had passed,
    // 2.5 would be cut to 2: two tickets are added, the stamp moves on by 120 minutes, and the
    // remaining 30 count towards the next one.
    const auto hours = static_cast<std::int32_t>(std::trunc(elapsed.totalSeconds() / kSecondsPerTicket));
    if (hours > 0) profile().addDailyLimit(DailyLimitType::BountyMission_tickets, hours);
    // The hours the maximum dropped still count: the part of the hour begun carries over.
    stamp = stamp + Platform::TimeSpan::fromMinutes(static_cast<double>(hours) * GiveBountyTicketInMin);
}

// Reads the stamp as it stands, so the result can reach zero or go below it until
// CalculateCountDownReward or AddTicketFromCountdown moves the stamp. With an interval of 60
// minutes, 10 minutes after the stamp leave 3000 seconds.
double BountyMissionController::secondsToNextTicket() const {
    return kSecondsPerTicket - (SynchronizedTime::now() - refillStamp()).totalSeconds();
}

bool BountyMissionController::SpendTicket() {
    if (tickets() <= 0) {
        Platform::Debug::logError("No bounty ticket to spend");
        return false;
    }
    // The countdown starts when a ticket leaves a full stock, so this must be tested before the
    // ticket is used. Below the maximum a countdown is already running and keeps its progress.
    if (ticketsFull()) refillStamp() = SynchronizedTime::now();
    profile().useDailyLimit(DailyLimitType::BountyMission_tickets);
    return true;
}

void BountyMissionController::AddTicketFromCountdown() {
    profile().addDailyLimit(DailyLimitType::BountyMission_tickets, 1);
    // Starts a whole new interval from now, where CalculateCountDownReward would carry the rest
    // over.
    refillStamp() = SynchronizedTime::now();
}

bool BountyMissionController::AddTicketFromAd() {
    // The answer may come after the day's ticket ads ran out on another road, or after a refill.
    if (!profile().isDailyLimitAvailable(DailyLimitType::BountyMission_ticketsAds)) {
        Platform::Debug::logWarning("No bounty ticket ad left today: no ticket added");
        return false;
    }
    // Both refusals come before either limit is changed, so a call that adds no ticket does not
    // use up an ad. The refill stamp is left alone.
    if (ticketsFull()) return false;
    profile().useDailyLimit(DailyLimitType::BountyMission_ticketsAds);
    profile().addDailyLimit(DailyLimitType::BountyMission_tickets, 1);
    return true;
}

// The refill stamp is not touched, so a countdown begun by SpendTicket runs on.
void BountyMissionController::GiveBackTicket() { profile().addDailyLimit(DailyLimitType::BountyMission_tickets, 1); }

// Weighs the first tower's multiplier at 0.8 and the average of the others at 0.2. With 100, 50,
// 40, 30 and 20 the average is 35, and the result is 80 + 7 = 87. The first multiplier kept counts
// as the top one, so the order of GetHighestLevelTowerList matters. With no usable tower the
// result is 1.
BigIntFloat BountyMissionController::GetHighestLevelTowerMultiplier(std::int32_t rarity) {
    TowerLevelInfoManager::Row levels;
    (void)TowerLevelInfoManager::instance()->tryGetValue(rarity, levels);
    std::vector<mpz_class> multipliers;
    for (const std::int32_t level : InventoryController::instance().GetHighestLevelTowerList(kStrengthTowers)) {
        // Level 0 must not get through: the row below is the level minus one in an unsigned type,
        // which would wrap to a huge index. Without a table for this rarity, every tower is logged
        // and left out.
        if (!levels || levels->list.empty() || level < 1) {
            Platform::Debug::logError(
                fmt::format("No tower level {0} at rarity {1}: left out of the strength", level, rarity));
            continue;
        }
        // A tower of a higher rarity can pass the mission rarity's table: it reads the last row.
        const std::size_t row = std::min(static_cast<std::size_t>(level), levels->list.size()) - 1;
        // In a table of 10 rows, level 3 reads index 2 and level 12 reads index 9.
        multipliers.push_back(levels->list[row].damageMultiplier);
    }
    const BigIntFloat top = multipliers.empty() ? BigIntFloat::One() : BigIntFloat(multipliers.front());
    BigIntFloat avg;
    if (multipliers.size() > 1) {
        BigIntFloat sum;
        for (std::size_t i = 1; i < multipliers.size(); ++i) sum = sum + BigIntFloat(multipliers[i]);
        avg = sum / BigIntFloat(static_cast<int>(multipliers.size() - 1));
    }
    // Without an average the top tower takes the full weight; a single tower with multiplier 100
    // gives 100, not 80.
    const float f = avg.IsZero() ? 1.0F : 0.8F;
    return BigIntFloat::Multiply(top, f) + BigIntFloat::Multiply(avg, 0.2F);
}

std::optional<BountyMissionController::OfferedMission> BountyMissionController::missionOf(
    const BountyMissionRecord& record) {
    const BountyMissionInfoManager::Row row = difficultyRow(record.difficulty);
    // The negative test has to come before the cast, which would turn -1 into a very large number.
    // An index equal to the list's size is refused as well.
    if (!row || record.index < 0 || static_cast<std::size_t>(record.index) >= row->list.size()) return std::nullopt;
    return OfferedMission{row->list[static_cast<std::size_t>(record.index)], row->displayDifficulty};
}

// Stops at the first text that fails its check. An empty list passes.
bool BountyMissionController::checkRewardList(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        if (!InventoryController::checkedRewardString(text)) return false;
    }
    return true;
}

void BountyMissionController::saveBountyMissionDataToLocal() {
    SaveLoadHandler::writeSaveFile(saveName, records_->items());
}

void BountyMissionController::loadBountyMissionDataFromLocal() {
    SaveLoadHandler::readSaveFileAs<std::vector<BountyMissionRecord>>(
        saveName,
        [this](const std::vector<BountyMissionRecord>& saved) {
            // This pass runs before a record is added, so one difficulty without a row, wherever
            // it stands in the save, replaces the whole list and not just its own place.
            for (const BountyMissionRecord& record : saved) {
                if (!difficultyRow(record.difficulty)) {
                    Platform::Debug::logError(fmt::format(
                        "The saved bounty missions name difficulty {0}, which has no row: a new list is rolled",
                        LumEngine::enumName(record.difficulty)));
                    initBountyMissionList();
                    return;
                }
            }
            // Here every difficulty has a row, but an index may lie outside its list. Such a
            // record is rolled anew at the same place in the order, or dropped if its difficulty
            // has no missions left. Records are added without clearing first, so this relies on
            // records_ being empty.
            for (const BountyMissionRecord& record : saved) {
                if (missionOf(record)) {
                    records_->add(record);
                    continue;
                }
                Platform::Debug::logError(
                    fmt::format("The saved bounty mission {0} of difficulty {1} is no longer listed: re-rolled",
                                record.index, LumEngine::enumName(record.difficulty)));
                if (const auto rolled = roll(record.difficulty)) records_->add(*rolled);
            }
        },
        [this] { initBountyMissionList(); });
}

void BountyMissionController::resetBountyMissionData() { records_->clear(); }

void BountyMissionController::registerSaveOwner() {
    // The callbacks ask for instance() on each call and hold no pointer, so after resetForTests
    // they reach the new controller.
    SaveLoadHandler::registerOwner(SaveOwner::BountyMissions, {[] { instance().saveBountyMissionDataToLocal(); },
                                                               [] { instance().loadBountyMissionDataFromLocal(); },
                                                               [] { instance().resetBountyMissionData(); }});
}

}  // namespace Brask::Quarvel
