/*
 * Supplies the one compiled copy of each station modifier cell; the list must match the extern
 * declarations in the header.
 */
#include "game/mine/StationCells.h"

namespace LumEngine::observable {

template class MutableSingleSeq<Brask::Quarvel::ElevatorModifier>;
template class MutableSingleSeq<Brask::Quarvel::WarehouseModifier>;
template class MutableSingleSeq<Brask::Quarvel::BankModifier>;
template class MutableSingleSeq<Brask::Quarvel::DeliveryModifier>;

}  // namespace LumEngine::observable
