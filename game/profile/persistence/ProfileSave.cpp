/*
 * Writes the current profile out, one entry per part. Observable maps and sequences are first
 * copied into plain dictionaries and vectors, while single records, the map ID and the tutorial
 * name are passed as they are. Loading reads each entry back under the same name, so the shapes
 * written here must match the types it asks for.
 */
#include <memory>
#include <vector>

#include "game/profile/UserProfileController.h"
#include "game/profile/persistence/ProfileEntries.h"
#include "game/profile/save/SaveLoadHandler.h"

namespace Brask::Quarvel {
namespace {

// Copies the pairs into a separate dictionary, so what is written no longer depends on the
// observable map.
template <class K, class V>
Platform::Dictionary<K, V> dictionaryOf(const LumEngine::observable::MutableMap<K, V>& map) {
    Platform::Dictionary<K, V> out;
    const auto pairs = map.pairs();
    for (std::int32_t i = 0; i < pairs->count(); ++i) {
        const auto pair = pairs->get(i);
        out.emplace(pair.a(), pair.b());
    }
    return out;
}

template <class Source>
auto listOf(const Source& seq) {
    // The element type follows from what get() returns. The call inside decltype is never run, so
    // an empty sequence is fine and gives an empty vector.
    std::vector<decltype(seq.get(0))> out;
    out.reserve(static_cast<std::size_t>(seq.count()));
    for (std::int32_t i = 0; i < seq.count(); ++i) out.push_back(seq.get(i));
    return out;
}

}  // namespace

// Changes nothing in the profile. Anything computed from play, such as the statistics, must be
// brought up to date before this is called.
void UserProfileController::saveUserProfileToLocal() const {
    using Entries = ProfileEntries;
    SaveLoadHandler::writeSaveFile(std::string(Entries::currency), dictionaryOf(*currencyMap));
    SaveLoadHandler::writeSaveFile(std::string(Entries::bankRecord), listOf(*bankRecordSet->values()));
    SaveLoadHandler::writeSaveFile(std::string(Entries::elevatorRecord), listOf(*elevatorRecordSet->values()));
    SaveLoadHandler::writeSaveFile(std::string(Entries::floorRecord), listOf(*floorRecordSet->values()));
    SaveLoadHandler::writeSaveFile(std::string(Entries::gacha), dictionaryOf(*gachaMap));
    SaveLoadHandler::writeSaveFile(std::string(Entries::worldRecord), listOf(*worldRecordSet->values()));
    SaveLoadHandler::writeSaveFile(std::string(Entries::spaceshipRoomRecord), listOf(*spaceShipRoomRecordSet->values()));
    // Boosts, like the expeditions below, are already a sequence and are listed directly; the
    // keyed sets above have to go through values() first.
    SaveLoadHandler::writeSaveFile(std::string(Entries::boostMultiplier), listOf(*boostMultiplierSeq));
    SaveLoadHandler::writeSaveFile(std::string(Entries::currentMap), mapID());
    SaveLoadHandler::writeSaveFile(std::string(Entries::weaponRecord), weaponRecordSeq->content());
    // Stored as the step's name, which LoadTutorialData() reads back as a string.
    SaveLoadHandler::writeSaveFile(std::string(Entries::tutorialRecord), tutorialProgressSeq->content());
    SaveLoadHandler::writeSaveFile(std::string(Entries::expeditionRecord), listOf(*expeditionRecordCollection));
    SaveLoadHandler::writeSaveFile(std::string(Entries::statisticsRecord), statistics->content());
    SaveLoadHandler::writeSaveFile(std::string(Entries::purchaseRecord), purchaseRecordSeq->content());
    SaveLoadHandler::writeSaveFile(std::string(Entries::dailyLimit), dictionaryOf(*dailyLimitMap));
}

}  // namespace Brask::Quarvel
