/*
 * Each cell type declared extern in the header needs its matching line here, or code using it
 * fails to link.
 */
#include "game/mine/MineCells.h"

namespace LumEngine::observable {

template class MutableSingleSeq<mpz_class>;
template class MutableSingleSeq<Brask::Quarvel::FloorModifier>;
template class MutableSingleSeq<Brask::Quarvel::TowerModifier>;

}  // namespace LumEngine::observable
