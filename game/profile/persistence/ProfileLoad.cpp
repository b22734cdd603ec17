/*
 * Reads the saved entries one by one and lays them over the profile's present contents, which the
 * load path fills with defaults beforehand. Maps and keyed sets are merged by key, single records
 * are replaced whole, and boosts, the map, the tutorial and expeditions go through their own
 * steps. An entry that is absent leaves its defaults alone, except that missing expeditions cause
 * one to be spawned.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "framework/host/json/JsonTraits.h"
#include "framework/observable/KeyedSetExtension.h"
#include "game/profile/ProfileNeighbours.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/persistence/ProfileEntries.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {
namespace {

// T has to be named at the call, since it cannot be deduced from a lambda. Most callers leave
// onMissing empty because the defaults already stand.
template <class T>
void readEntry(std::string_view name, const std::function<void(T)>& onFound, const std::function<void()>& onMissing = {}) {
    SaveLoadHandler::readSaveFileAs<T>(std::string(name), onFound, onMissing);
}

// Saved records replace the defaults of their keys; records of keys the
// tables no longer have are kept.
template <class R>
void layOver(std::string_view name, RecordSet<R>& set) {
    readEntry<std::vector<RecordPtr<R>>>(name, [&set](const std::vector<RecordPtr<R>>& saved) {
        std::vector<RecordPtr<R>> present;
        // Null records are dropped first, because the set files each record by a key that a null
        // cannot supply.
        std::ranges::copy_if(saved, std::back_inserter(present), [](const auto& record) { return record != nullptr; });
        LumEngine::observable::KeyedSetExtension::upsertRange(set, present);
    });
}

template <class K, class V>
void upsertAll(std::string_view name, LumEngine::observable::MutableMap<K, V>& map) {
    // Saved keys overwrite, other keys stay: with currencies 0 and 1 both at 0, a save holding
    // only 0 with 500 gives 500 and 0.
    readEntry<Platform::Dictionary<K, V>>(name, [&map](const Platform::Dictionary<K, V>& saved) { map.upsertRange(saved); });
}

// A saved record replaces the content; a null one leaves the default.
template <class P>
void replaceContent(std::string_view name, LumEngine::observable::MutableSingleSeq<P>& seq) {
    readEntry<P>(name, [&seq](P saved) {
        if (saved) seq.setContent(std::move(saved));
    });
}

}  // namespace

void UserProfileController::loadUserProfileFromLocal() {
    using Entries = ProfileEntries;
    upsertAll(Entries::currency, *currencyMap);
    layOver(Entries::bankRecord, *bankRecordSet);
    layOver(Entries::elevatorRecord, *elevatorRecordSet);
    layOver(Entries::floorRecord, *floorRecordSet);
    upsertAll(Entries::gacha, *gachaMap);
    layOver(Entries::worldRecord, *worldRecordSet);
    layOver(Entries::spaceshipRoomRecord, *spaceShipRoomRecordSet);
    readEntry<std::vector<RecordPtr<BoostMultiplierRecord>>>(
        Entries::boostMultiplier, [this](const std::vector<RecordPtr<BoostMultiplierRecord>>& saved) {
            std::vector<RecordPtr<BoostMultiplierRecord>> present;
            std::ranges::copy_if(saved, std::back_inserter(present), [](const auto& boost) { return boost != nullptr; });
            // Boosts are handed over as one filtered list to setupBoostRecords() instead of being
            // put into the sequence directly.
            setupBoostRecords(present);
        });
    readEntry<std::string>(Entries::currentMap, [this](const std::string& id) { SetMapID(id); });
    replaceContent(Entries::weaponRecord, *weaponRecordSeq);
    LoadTutorialData();
    // Saved expeditions are added one at a time, skipping nulls. The spawn belongs to a missing
    // entry only; an entry that holds an empty list adds nothing and spawns nothing.
    readEntry<std::vector<RecordPtr<ExpeditionRecord>>>(
        Entries::expeditionRecord,
        [this](const std::vector<RecordPtr<ExpeditionRecord>>& saved) {
            for (const auto& expedition : saved) {
                if (expedition) expeditionRecordCollection->add(expedition);
            }
        },
        [] { ProfileNeighbours::instance().spawnExpedition(); });
    replaceContent(Entries::statisticsRecord, *statistics);
    replaceContent(Entries::purchaseRecord, *purchaseRecordSeq);
    upsertAll(Entries::dailyLimit, *dailyLimitMap);
}

void UserProfileController::LoadTutorialData() {
    readEntry<std::string>(ProfileEntries::tutorialRecord, [this](const std::string& saved) {
        // From 1.4.0 on the saved name is used as it stands; below that it has to be translated
        // first.
        if (SaveLoadHandler::version() >= VersionCode("1.4.0")) {
            UpdateTutorialProgress(saved);
            return;
        }
        // Older versions numbered the steps differently: from the tower
        // attachment on, the tutorial counts as done.
        const std::optional<TutorialID> step = Serialization::enumByName<TutorialID>(saved);
        // An unknown name gives no step, and returning early keeps the progress that was set
        // before loading.
        if (!step) {
            Platform::Debug::logWarning("Tutorial progress " + saved + " is no tutorial step; the tutorial starts over");
            return;
        }
        // Compares by enumerator order. A save at Tutorial6_AttachTower or later becomes
        // TotalTutorialNum; an earlier step keeps its saved name.
        UpdateTutorialProgress(*step >= TutorialID::Tutorial6_AttachTower ? LumEngine::enumName(TutorialID::TotalTutorialNum)
                                                                           : saved);
    });
}

}  // namespace Brask::Quarvel
