/*
 * Compiles the sequences of bank records and of key and record pairs, once for the program.
 */
#include "game/profile/containers/ProfileContainers.h"

namespace LumEngine::observable {

template class MutableSeq<Brask::Quarvel::RecordPtr<Brask::Quarvel::BankRecord>>;
template class MutableSeq<datastructure::Pair<std::string, Brask::Quarvel::RecordPtr<Brask::Quarvel::BankRecord>>>;

}  // namespace LumEngine::observable
