/*
 * Compiles the keyed set and live sequences for world records, and makes the set that holds them.
 */
#include "game/profile/containers/ProfileContainers.h"

namespace LumEngine::observable {

template class KeyedSet<std::string, Brask::Quarvel::RecordPtr<Brask::Quarvel::WorldRecord>>;
template class LiveSequences<std::string, Brask::Quarvel::RecordPtr<Brask::Quarvel::WorldRecord>>;

}  // namespace LumEngine::observable

namespace Brask::Quarvel {

template <>
std::shared_ptr<RecordSet<WorldRecord>> makeRecordSet<WorldRecord>() {
    // A record's mapID is its key in the set.
    return RecordSet<WorldRecord>::create([](const RecordPtr<WorldRecord>& record) { return record->mapID; });
}

}  // namespace Brask::Quarvel
