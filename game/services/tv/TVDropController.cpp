/*
 * Moves each world's TV record through a cycle: a repeating timer marks unlocked worlds ready, a
 * landed drop turns ready into shown, and a paid ad clears the TV until a later tick. Ready and
 * shown are never both set, since the drop clears one as it sets the other and the tick skips
 * worlds with a TV. Edits go through store(), which changes a copy and puts it back into the keyed
 * set, so watchers of the set hear of them. The constructor leaves the set empty and the timer
 * off; initAfterLoad() fills the one and starts the other.
 */
#include "game/services/tv/TVDropController.h"

#include <cstdint>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "framework/foundation/LumException.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/host/time/SynchronizedTime.h"
#include "framework/observable/BulkChangeExtension.h"
#include "game/mine/MineRandom.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/options/ConfirmRatingPopupUIPanel.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/shell/LazySingleton.h"
#include "game/shell/flow/DevStateMachine.h"
#include "platform/Debug.h"
#include "platform/SystemClock.h"

namespace Brask::Quarvel {

namespace {

// The game's own generator, seeded from the clock; [0, 1) from 32 random bits.
UniformDraw seededDraw(std::uint64_t seed) {
    // The generator sits behind a shared_ptr because std::function copies its callable: copies
    // then continue one sequence instead of repeating it. Dividing by 2^32 keeps 1.0 out of reach,
    // as a double holds 4294967295 / 4294967296 exactly; 2147483648 gives 0.5.
    return [random = std::make_shared<MineRandom>(seed)] {
        return static_cast<double>(random->nextUInt()) / 4294967296.0;
    };
}

}  // namespace

TVDropController& TVDropController::instance() {
    return *LazySingleton<TVDropController>::get([] { return std::make_unique<TVDropController>(); });
}

// Destroys the controller, whose destructor cancels the timer; a reference taken from instance()
// earlier dangles afterwards.
void TVDropController::resetForTests() { LazySingleton<TVDropController>::reset(); }

TVDropController::TVDropController()
    : tvSet_(Records::create([](const TVRecord& record) { return record.mapID; })),
      rng_(seededDraw(static_cast<std::uint64_t>(Platform::SystemClock::utcNow().ticks()))) {}

// The repeated task captures a raw this, so it has to be cancelled before the object goes.
TVDropController::~TVDropController() { StopTheTimer(); }

// Hands out a copy: editing it leaves the set as it was, and a change has to go through store().
std::optional<TVRecord> TVDropController::record(const std::string& mapID) const {
    TVRecord found;
    if (!tvSet_->tryGetValue(mapID, found)) return std::nullopt;
    return found;
}

LumEngine::concurrent::RegistrationPtr TVDropController::watchRecords(
    std::function<void(const std::string& mapID)> listener) const {
    using namespace LumEngine::observable;
    // The old and new values are dropped here; a listener that needs the state reads it back with
    // record().
    return BulkChangeExtension::registerNewValue(
        *tvSet_, UpdatedProcedure<std::string, TVRecord>(
                     [listener = std::move(listener)](const std::string& key, const TVRecord&, const TVRecord&) {
                         listener(key);
                     }));
}

std::vector<std::string> TVDropController::worldIds() const {
    // Taken first: storing an update while enumerating the set would end the enumeration.
    std::vector<std::string> ids;
    for (const auto& [id, tv] : *tvSet_) ids.push_back(id);
    return ids;
}

// Never creates a record: an unknown world is passed over without calling change. The set is keyed
// by mapID, so change must leave that field alone.
void TVDropController::store(const std::string& mapID, const std::function<void(TVRecord&)>& change) {
    std::optional<TVRecord> copy = record(mapID);
    if (!copy) return;
    change(*copy);
    tvSet_->upsert(std::move(*copy));
}

void TVDropController::initAfterLoad() {
    // Drops the records of the profile loaded before, and with them any TV still shown.
    tvSet_->removeAll();
    const auto worlds = UserProfileController::instance().worldRecordSet->keys();
    for (std::int32_t i = 0; i < worlds->count(); ++i) {
        TVRecord fresh;
        fresh.mapID = worlds->get(i);
        fresh.RerollBoostRewardString(rng_);
        tvSet_->add(std::move(fresh));
    }
    StopAndStartTimer();
}

bool TVDropController::NextDropIsTV(const std::string& mapId) const {
    const std::optional<TVRecord> found = record(mapId);
    // Only asks; the ready flag stays set until MonsterDropedTV, so a second question before the
    // landing gets the same answer.
    return found && found->tvReadyToDrop && !found->hasTV;
}

// Does not test readiness itself. A call for a world that already shows a TV starts its time
// again: landing at 12:00 and again at 12:03 moves the end from 12:08 to 12:11.
void TVDropController::MonsterDropedTV(const std::string& mapID) {
    store(mapID, [this](TVRecord& tv) {
        tv.endTime = SynchronizedTime::now() + TVIconExistTime();
        tv.hasTV = true;
        tv.tvReadyToDrop = false;
        // Drawn at the landing, so the boost stays the same for as long as this TV is shown.
        tv.RerollBoostRewardString(rng_);
    });
}

void TVDropController::WatchedAdandGiveBoost(const std::string& mapID) {
    const std::optional<TVRecord> found = record(mapID);
    if (!found) return;
    const std::shared_ptr<StatisticsRecord> statistics = UserProfileController::instance().statistics->content();
    const bool first = !statistics->tvFirstBoostUnlocked;
    // The first boost stands in for the drawn one, which is then not paid; the next landing draws
    // another.
    const std::string boost = first ? std::string(kFirstBoost) : found->boostRewardString;
    // The first boost counts as paid only once it is given: a refused one is
    // still owed, and the TV stays for another try.
    try {
        // A false return and an exception both leave the flag and the TV untouched, but only the
        // exception is logged.
        if (!InventoryController::instance().dispatchReward(IAPRewardType::boost, boost, 1, true)) return;
    } catch (const LumEngine::LumException& refused) {
        Platform::Debug::logError(fmt::format("The TV boost {0} was not given: {1}", boost, refused.what()));
        return;
    }
    if (first) statistics->tvFirstBoostUnlocked = true;
    if (DevStateMachine::instance().currentState() == TzState::Quarvel_Battle) {
        // The outcome of the queue is ignored, so the rating question follows even when showing
        // the items failed.
        ConfirmReceiveInventoryPopupUIPanel::instance()->ShowQueue().onComplete(
            [](const LumEngine::concurrent::Validation<bool>&) { ConfirmRatingPopupUIPanel::instance()->inquire(); });
    }
    // Edits the record as it is now rather than writing back the copy read at the start, which
    // would undo changes made in between.
    store(mapID, [](TVRecord& tv) { tv.hasTV = false; });
}

void TVDropController::Reset() {
    const std::vector<std::string> ids = worldIds();
    for (const std::string& id : ids) {
        store(id, [](TVRecord& tv) {
            tv.hasTV = false;
            tv.tvReadyToDrop = false;
        });
    }
    StopAndStartTimer();
}

void TVDropController::CheckNewSession(Platform::TimeSpan timeAway) {
    // The limit itself counts as a new session: 90.0 s away resets, 89.9 s does not. After a short
    // absence a running timer is left alone, so its next tick is not put off.
    if (timeAway.totalSeconds() >= SameSessionOffFocusTimeInSecond) {
        Reset();
    } else if (!timerRunning_) {
        StopAndStartTimer();
    }
}

void TVDropController::ReadyTV() {
    const std::vector<std::string> ids = worldIds();
    const UserProfileController& profile = UserProfileController::instance();
    for (const std::string& id : ids) {
        // The key test comes first, so the unlock question is asked only for worlds the profile
        // still holds.
        const bool unlocked = profile.worldRecordSet->containsKey(id) && profile.GetWorldUnlocked(id);
        store(id, [unlocked](TVRecord& tv) {
            // Sets the flag but never takes it back; a world showing a TV has to wait for a tick
            // after that TV is gone.
            if (unlocked && !tv.hasTV) tv.tvReadyToDrop = true;
        });
    }
}

void TVDropController::StopAndStartTimer() {
    // Without this stop a second call would overwrite the only handle to the running task, and
    // both would go on ticking.
    StopTheTimer();
    scheduledAction_ = LumEngine::scheduler::SchedulerFactory::getScheduler()->addRepeatedFixTimeSchedule(
        TVCheckInterval, TVCheckInterval, [this] { ReadyTV(); });
    timerRunning_ = true;
}

void TVDropController::StopTheTimer() {
    if (scheduledAction_) scheduledAction_->dispatch();
    // Emptying the handle makes a repeated stop harmless, as a spent cancel action is not
    // dispatched twice.
    scheduledAction_.reset();
    timerRunning_ = false;
}

}  // namespace Brask::Quarvel
