#pragma once

#include <gmpxx.h>

#include "framework/observable/MutableSingleSeq.h"
#include "game/mine/floor/FloorModifier.h"
#include "game/mine/towers/TowerModifier.h"

// The mine's observable cells, instantiated once (in MineCells.cpp).
namespace LumEngine::observable {

extern template class MutableSingleSeq<mpz_class>;
extern template class MutableSingleSeq<Brask::Quarvel::FloorModifier>;
extern template class MutableSingleSeq<Brask::Quarvel::TowerModifier>;

}  // namespace LumEngine::observable
