/*
 * Stops each including unit from instantiating the four station modifier cells for itself. Code
 * that uses such a cell should include this header rather than MutableSingleSeq.h alone, and a new
 * modifier needs a line both here and in the source file.
 */
#pragma once

#include "framework/observable/MutableSingleSeq.h"
#include "game/mine/bank/BankModifier.h"
#include "game/mine/delivery/DeliveryModifier.h"
#include "game/mine/elevator/ElevatorModifier.h"
#include "game/mine/warehouse/WarehouseModifier.h"

// The production chain's modifier cells, instantiated once (in StationCells.cpp).
namespace LumEngine::observable {

extern template class MutableSingleSeq<Brask::Quarvel::ElevatorModifier>;
extern template class MutableSingleSeq<Brask::Quarvel::WarehouseModifier>;
extern template class MutableSingleSeq<Brask::Quarvel::BankModifier>;
extern template class MutableSingleSeq<Brask::Quarvel::DeliveryModifier>;

}  // namespace LumEngine::observable
