/*
 * Compiles the keyed set of elevator records with its live sequences, and defines its factory.
 */
#include "game/profile/containers/ProfileContainers.h"

namespace LumEngine::observable {

template class KeyedSet<std::string, Brask::Quarvel::RecordPtr<Brask::Quarvel::ElevatorRecord>>;
template class LiveSequences<std::string, Brask::Quarvel::RecordPtr<Brask::Quarvel::ElevatorRecord>>;

}  // namespace LumEngine::observable

namespace Brask::Quarvel {

template <>
std::shared_ptr<RecordSet<ElevatorRecord>> makeRecordSet<ElevatorRecord>() {
    // The map ID is the key, so there is one elevator record per map.
    return RecordSet<ElevatorRecord>::create([](const RecordPtr<ElevatorRecord>& record) { return record->mapID; });
}

}  // namespace Brask::Quarvel
