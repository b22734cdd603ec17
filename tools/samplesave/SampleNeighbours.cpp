#include "tools/samplesave/SampleNeighbours.h"

#include "game/profile/ProfileNeighbours.h"
#include "game/profile/inventory/InventoryNeighbours.h"

namespace SampleSave {

void installSaveToolNeighbours() {
    using namespace Brask::Quarvel;
    InventoryNeighbours::instance().preloadTower = [](const TowerInfo&) {};
    // The statistics record the idle rate of a running mine; the sample's is
    // saved before its mine ever ran.
    ProfileNeighbours::instance().allWorldIdleCashRate = [] { return BigIntFloat::Zero(); };
}

}  // namespace SampleSave
