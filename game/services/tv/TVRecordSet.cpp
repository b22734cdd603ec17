/*
 * Compiles the set's templates once, for the units that see only the header's extern declarations.
 */
#include "game/services/tv/TVDropController.h"

namespace LumEngine::observable {

template class KeyedSet<std::string, Brask::Quarvel::TVRecord>;
template class LiveSequences<std::string, Brask::Quarvel::TVRecord>;

}  // namespace LumEngine::observable
