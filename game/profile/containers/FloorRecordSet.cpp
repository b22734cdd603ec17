/*
 * Compiles the keyed set of floor records with its live sequences, and defines its factory.
 */
#include "game/profile/containers/ProfileContainers.h"

namespace LumEngine::observable {

template class KeyedSet<std::string, Brask::Quarvel::RecordPtr<Brask::Quarvel::FloorRecord>>;
template class LiveSequences<std::string, Brask::Quarvel::RecordPtr<Brask::Quarvel::FloorRecord>>;

}  // namespace LumEngine::observable

namespace Brask::Quarvel {

template <>
std::shared_ptr<RecordSet<FloorRecord>> makeRecordSet<FloorRecord>() {
    // The key comes from the record's key() method, not from mapID alone as for banks.
    return RecordSet<FloorRecord>::create([](const RecordPtr<FloorRecord>& record) { return record->key(); });
}

}  // namespace Brask::Quarvel
