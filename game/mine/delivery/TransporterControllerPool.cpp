/*
 * Holds the single instantiation of the transporter pools that the header's `extern template`
 * promises.
 */
#include "game/mine/delivery/TransporterController.h"

namespace Brask::Quarvel {

template class CharacterPools<TransporterController>;

}  // namespace Brask::Quarvel
