/*
 * Compiles the keyed set of bank records with its live sequences, and defines its factory.
 */
#include "game/profile/containers/ProfileContainers.h"

namespace LumEngine::observable {

template class KeyedSet<std::string, Brask::Quarvel::RecordPtr<Brask::Quarvel::BankRecord>>;
template class LiveSequences<std::string, Brask::Quarvel::RecordPtr<Brask::Quarvel::BankRecord>>;

}  // namespace LumEngine::observable

namespace Brask::Quarvel {

template <>
std::shared_ptr<RecordSet<BankRecord>> makeRecordSet<BankRecord>() {
    // The map ID is the key, so there is one bank record per map.
    return RecordSet<BankRecord>::create([](const RecordPtr<BankRecord>& record) { return record->mapID; });
}

}  // namespace Brask::Quarvel
