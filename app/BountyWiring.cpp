#include "app/BountyWiring.h"

namespace Tolvenar {

void BountyWiring::install() {}

}  // namespace Tolvenar
