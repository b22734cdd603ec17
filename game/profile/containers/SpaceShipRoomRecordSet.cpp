/*
 * Compiles the keyed set of spaceship room records with its live sequences, and defines its
 * factory.
 */
#include "game/profile/containers/ProfileContainers.h"

namespace LumEngine::observable {

template class KeyedSet<std::string, Brask::Quarvel::RecordPtr<Brask::Quarvel::SpaceShipRoomRecord>>;
template class LiveSequences<std::string, Brask::Quarvel::RecordPtr<Brask::Quarvel::SpaceShipRoomRecord>>;

}  // namespace LumEngine::observable

namespace Brask::Quarvel {

template <>
std::shared_ptr<RecordSet<SpaceShipRoomRecord>> makeRecordSet<SpaceShipRoomRecord>() {
    // The room ID is the key, where banks and elevators use the map ID.
    return RecordSet<SpaceShipRoomRecord>::create([](const RecordPtr<SpaceShipRoomRecord>& record) { return record->roomID; });
}

}  // namespace Brask::Quarvel
