/*
 * Feeds live game data into the achievement records. Each binding walks its sequence once and then
 * listens for additions and updates, and every element passes through updateProgress. There an
 * optional condition filters it, and the selector decides the mode: with one, the progress is the
 * highest value seen; without one, each passing element adds 1. The controller is held by raw
 * pointer in the callbacks, so the registrations must end before it does.
 */
#include "game/services/achievement/AchievementProgressSources.h"

#include <array>
#include <functional>
#include <string>

#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/CVRange.h"
#include "game/mine/weapons/WeaponsController.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/services/achievement/AchievementController.h"
#include "game/shell/numbers/CurrencyType.h"

namespace Brask::Quarvel {
namespace {

using LumEngine::observable::SeqPtr;

// The progress an element gives; empty for a source that counts elements.
template <class V>
using Selector = std::function<BigIntFloat(const V&)>;
// Whether an element counts, given the element it replaced (null when new).
template <class V>
using Condition = std::function<bool(const V& now, const V* old)>;

// Old is null for an element that is new or met in the first walk, and conditions use that to tell
// a first sight from a change. An empty condition lets everything pass.
template <class V>
void updateProgress(AchievementController& controller, AchievementType type, const V& now, const V* old,
                    const Selector<V>& selector, const Condition<V>& condition) {
    if (condition && !condition(now, old)) return;
    if (!selector) {
        controller.incrementProgress(type);
        return;
    }
    // The highest value wins, not the sum: levels 10, 25 and 7 leave the progress at 25, and a
    // later update to 26 raises it.
    controller.updateProgressIfHigher(type, selector(now));
}

template <class V>
void registerProgress(AchievementController& controller, LumEngine::concurrent::RegistrationGroup& regs,
                      AchievementType type, const SeqPtr<V>& seq, Selector<V> selector, Condition<V> condition) {
    // Elements already present are counted here with no old value, so an item unlocked in an
    // earlier session counts once when the sources are bound.
    for (const V& each : LumEngine::observable::Observable::asEnumerable(*seq))
        updateProgress<V>(controller, type, each, nullptr, selector, condition);
    AchievementController* const target = &controller;
    // The added callback keeps a derived source view alive as long as the binding.
    regs.addRegistration(LumEngine::observable::BulkChangeExtension::register_(
        *seq,
        LumEngine::observable::AddedProcedure<std::int32_t, V>(
            [target, type, seq, selector, condition](std::int32_t, const V& added) {
                updateProgress<V>(*target, type, added, nullptr, selector, condition);
            }),
        LumEngine::observable::RemovedProcedure<std::int32_t, V>([](std::int32_t, const V&) {}),
        LumEngine::observable::UpdatedProcedure<std::int32_t, V>(
            [target, type, selector, condition](std::int32_t, const V& now, const V& old) {
                updateProgress<V>(*target, type, now, &old, selector, condition);
            })));
}

template <class V>
void registerProgressIncremental(AchievementController& controller, LumEngine::concurrent::RegistrationGroup& regs,
                                 AchievementType type, const SeqPtr<V>& seq, Condition<V> condition) {
    // The empty selector is what switches updateProgress to counting.
    registerProgress<V>(controller, regs, type, seq, {}, std::move(condition));
}

// Newly unlocked: unlocked now, and new or locked before.
template <class R>
bool newlyUnlocked(const RecordPtr<R>& now, const RecordPtr<R>* old) {
    // An unlocked record that only gains a level has an unlocked predecessor and isn't counted
    // again. The test needs the old state in a separate object: a record edited in place would
    // compare with itself and never count.
    return now && now->unlocked && (!old || !*old || !(*old)->unlocked);
}

template <class R>
Selector<RecordPtr<R>> levelOf() {
    // A null record reads as level 0, which can't raise any progress.
    return [](const RecordPtr<R>& record) { return BigIntFloat(record ? record->level : 0); };
}

}  // namespace

// Both profile and inventory must already hold their sequences, since each one is walked at once.
// The records must exist too, or what the walk finds is lost.
void bindProgressSources(AchievementController& controller, LumEngine::concurrent::RegistrationGroup& regs) {
    UserProfileController& profile = UserProfileController::instance();
    InventoryController& inventory = InventoryController::instance();

    registerProgress<RecordPtr<BankRecord>>(controller, regs, AchievementType::BankLevel, profile.bankRecordSet->values(),
                                            levelOf<BankRecord>(), {});
    registerProgress<RecordPtr<ElevatorRecord>>(controller, regs, AchievementType::ElevatorLevel,
                                                profile.elevatorRecordSet->values(), levelOf<ElevatorRecord>(), {});
    using Statistics = std::shared_ptr<StatisticsRecord>;
    // The statistics carry a running total of login days, so the highest value is taken instead of
    // counting records.
    registerProgress<Statistics>(
        controller, regs, AchievementType::LoginDay, profile.statistics,
        [](const Statistics& record) { return BigIntFloat(record ? record->totalLoginDay : 0); }, {});
    registerProgress<TowerItemPtr>(
        controller, regs, AchievementType::TowerLevel, inventory.towerSeq,
        [](const TowerItemPtr& tower) { return BigIntFloat(tower ? tower->level : 0); }, {});
    using Balance = LumEngine::datastructure::Pair<std::int32_t, mpz_class>;
    // The pairs hold every currency, and the condition lets only the Soft balance through.
    // Spending doesn't lower the progress: a balance going from 500 to 200 leaves it at 500, and
    // it next rises above 500.
    registerProgress<Balance>(
        controller, regs, AchievementType::CurrentSoftCurrency, profile.currencyMap->pairs(),
        [](const Balance& balance) { return BigIntFloat(balance.b()); },
        [](const Balance& balance, const Balance*) { return balance.a() == static_cast<std::int32_t>(CurrencyType::Soft); });
    // Each key of the collection adds 1, so no condition is needed to tell towers apart.
    registerProgressIncremental<std::string>(controller, regs, AchievementType::UniqueTowers,
                                             inventory.collectionMap()->keys(), {});
    registerProgressIncremental<WeaponItemPtr>(
        controller, regs, AchievementType::UniqueWeapons, WeaponsController::instance().weaponMap()->values(),
        [](const WeaponItemPtr& now, const WeaponItemPtr* old) {
            // The same rule as newlyUnlocked, written out because a weapon tells its state through
            // IsLocked().
            return now && !now->IsLocked() && (!old || !*old || (*old)->IsLocked());
        });
    registerProgressIncremental<RecordPtr<WorldRecord>>(controller, regs, AchievementType::UnlockedWorld,
                                                        profile.worldRecordSet->values(), newlyUnlocked<WorldRecord>);
    constexpr std::array farms{AchievementType::World1FarmProgress, AchievementType::World2FarmProgress,
                               AchievementType::World3FarmProgress, AchievementType::World4FarmProgress,
                               AchievementType::World5FarmProgress};
    // The position in the array sets the world: index 0 listens for mapID "1" and index 4 for "5".
    // Reordering the array would credit floors to the wrong achievement.
    for (std::size_t i = 0; i < farms.size(); ++i) {
        const std::string world = std::to_string(i + 1);
        // All five bindings watch the same floor set, and each keeps only its own world's floors.
        registerProgressIncremental<RecordPtr<FloorRecord>>(
            controller, regs, farms[i], profile.floorRecordSet->values(),
            [world](const RecordPtr<FloorRecord>& now, const RecordPtr<FloorRecord>* old) {
                // The world string is captured by value, as the loop's variable is gone by the
                // time later updates arrive.
                return now && now->mapID == world && newlyUnlocked<FloorRecord>(now, old);
            });
    }
}

}  // namespace Brask::Quarvel
