#pragma once

#include <gmpxx.h>

#include <utility>

#include "framework/observable/MutableSingleSeq.h"
#include "game/mine/floor/FloorModifier.h"
#include "game/mine/towers/TowerModifier.h"

// The mine's observable cells, instantiated once (in MineCells.cpp).
namespace LumEngine::observable {

extern template class MutableSingleSeq<mpz_class>;
extern template class MutableSingleSeq<Brask::Quarvel::FloorModifier>;
extern template class MutableSingleSeq<Brask::Quarvel::TowerModifier>;

}  // namespace LumEngine::observable

namespace Brask::Quarvel {

// Replaces one field of a cell's value with a changed copy, so observers get
// the whole new value once.
template <class Record, class Field>
void setCellField(LumEngine::observable::MutableSingleSeq<Record>& cell, Field Record::*field, Field value) {
    Record next = cell.content();
    next.*field = std::move(value);
    cell.setContent(std::move(next));
}

}  // namespace Brask::Quarvel
